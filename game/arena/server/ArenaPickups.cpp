/*
 * Keeps each match's floating pickups and fire burns in one record under the match id and tells
 * the room what changes. StartRound fills the record, Take marks a pickup as taken and hands its
 * effect to Apply, and Tick later drops a fresh one at that place and sends the end of a burn.
 * Times are server milliseconds passed in by the caller. Questions about ships go through the
 * Ships hooks, so no health or position is held here.
 */
#include "game/arena/server/ArenaPickups.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/arena/server/ArenaCodes.h"
#include "game/arena/server/ArenaRules.h"

namespace Tindrel::ArenaServer {
namespace {

using platform::gamesparks::RTData;
constexpr int kDrop = 30, kRemove = 31;
constexpr int kFlamingShotsDamage = 0;
constexpr int kHealth = 1, kFirebarrel = 2, kFireWall = 3;

}  // namespace

ArenaPickups::ArenaPickups(PickupRules rules, Ships ships)
    : rules_(std::move(rules)), ships_(std::move(ships)) {}

// Burns are left alone here; Tick still ends them at their own time.
void ArenaPickups::StartRound(ArenaRoom& room, std::int64_t) {
    MatchPickups& match = matches_[room.Id()];
    // The last round's pickups still floating go for everyone; ids go on from theirs, so that
    // no late take of an old pickup names a new one.
    for (const auto& [id, pickup] : match.pickups) {
        // Peers were already told of this one's removal when it was taken.
        if (pickup.taken) continue;
        RTData removal;
        removal.SetInt(1, id);
        room.Send(kRemove, removal, {});
    }
    match.pickups.clear();
    std::vector<int> places;
    // A place whose type is none of the three known ones is skipped, so it never gets an id.
    for (std::size_t i = 0; i < rules_.places.size(); ++i) {
        const int type = rules_.places[i].type;
        if (type == kHealth || type == kFirebarrel || type == kFireWall)
            places.push_back(static_cast<int>(i));
    }
    Drop(room, match, places);
}

// Gives each listed place a new id and announces them all in one message. With two places, key 1
// holds 2, the first pickup fills keys 2 to 5 and the second keys 6 to 9.
void ArenaPickups::Drop(ArenaRoom& room, MatchPickups& match, const std::vector<int>& places) {
    if (places.empty()) return;
    RTData drop;
    drop.SetInt(1, static_cast<std::int32_t>(places.size()));
    std::uint16_t key = 2;
    for (int place : places) {
        const PickupPlace& at = rules_.places[static_cast<std::size_t>(place)];
        const int id = match.nextId++;
        match.pickups[id] = {place, false, 0};
        drop.SetInt(key, id)
            .SetInt(key + 1, at.type)
            .SetInt(key + 2, static_cast<std::int32_t>(std::lround(at.x)))
            .SetInt(key + 3, static_cast<std::int32_t>(std::lround(at.z)));
        key += 4;
    }
    room.Send(kDrop, drop, {});
}

// Every check comes before the first change, so a refused take leaves the pickup floating for
// others.
void ArenaPickups::Take(ArenaRoom& room, int sender, const RTData& data, std::int64_t now) {
    auto refuse = [&](const std::string& why) {
        engine::Log::Warning("Match server: refused a pickup of peer " + std::to_string(sender) +
                             " in match " + room.Id() + ": " + why);
    };
    const auto id = data.GetInt(1);
    if (!id) return refuse("no pickup id");
    MatchPickups& match = matches_[room.Id()];
    const auto it = match.pickups.find(*id);
    if (it == match.pickups.end()) return refuse("no pickup " + std::to_string(*id));
    if (it->second.taken) return refuse("pickup " + std::to_string(*id) + " is taken already");
    if (ships_.afloat && !ships_.afloat(room, sender)) return refuse("its ship is not afloat");
    const PickupPlace& at = rules_.places[static_cast<std::size_t>(it->second.place)];
    // A ship with no known place is refused; one exactly `reach` away is accepted.
    const auto place = ships_.placeOf ? ships_.placeOf(room, sender) : std::nullopt;
    if (!place || std::hypot((*place)[0] - at.x, (*place)[1] - at.z) > rules_.reach)
        return refuse("its ship is not near pickup " + std::to_string(*id));
    // Marked before the effect is applied, so a second take of the same id is turned away. With
    // the default respawn, a take at 50,000 is due back at 70,000.
    it->second.taken = true;
    it->second.back = now + rules_.respawn.count();
    RTData removal;
    removal.SetInt(1, *id);
    room.Send(kRemove, removal, {});
    Apply(room, sender, at.type, now, match);
}

void ArenaPickups::Apply(ArenaRoom& room, int peer, int type, std::int64_t now,
                         MatchPickups& match) {
    const std::string user = room.UserIdOf(peer);
    if (type == kHealth) {
        // The hook changes the health first, and what it returns is what peers are told.
        const float health = ships_.heal ? ships_.heal(room, peer) : 0.0f;
        RTData values;
        values.SetInt(1, 1).SetString(2, "").SetString(3, user).SetInt(4, 0).SetInt(
            5, static_cast<std::int32_t>(std::lround(health)));
        room.Send(kValues, values, {});
        return;
    }
    // The fire casks: flaming shots, the clear put off by a second cask while they burn.
    RTData effect;
    effect.SetString(1, user).SetInt(2, kFlamingShotsDamage);
    room.Send(kInflict, effect, {});
    const std::int64_t until = now + rules_.burn.count();
    // One burn per user, so two overlapping casks end in a single clear, timed from the later
    // cask.
    for (Burn& burn : match.burns) {
        if (burn.userId == user) {
            burn.until = until;
            return;
        }
    }
    match.burns.push_back({user, until});
}

void ArenaPickups::Tick(ArenaRoom& room, std::int64_t now) {
    const auto found = matches_.find(room.Id());
    if (found == matches_.end()) return;
    MatchPickups& match = found->second;
    std::vector<int> back;
    // The taken entry is erased before Drop adds its successor, so a place has one entry at a
    // time.
    for (auto it = match.pickups.begin(); it != match.pickups.end();) {
        if (it->second.taken && now >= it->second.back) {
            back.push_back(it->second.place);
            it = match.pickups.erase(it);
        } else {
            ++it;
        }
    }
    Drop(room, match, back);
    for (auto it = match.burns.begin(); it != match.burns.end();) {
        if (now < it->until) {
            ++it;
            continue;
        }
        RTData clear;
        clear.SetString(1, it->userId).SetInt(2, kFlamingShotsDamage);
        room.Send(kClear, clear, {});
        it = match.burns.erase(it);
    }
}

}  // namespace Tindrel::ArenaServer
