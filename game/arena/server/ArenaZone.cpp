/*
 * Tracks which peers' ships are inside each match's zone and scores the side with more of them.
 * Report and Sunk change the inside set, Tick drops departed peers and adds points, and each sends
 * the new state only when something changed. StartRound must be given the same millisecond clock
 * as Tick, since scoring counts from lastScore.
 */
#include "game/arena/server/ArenaZone.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/arena/server/ArenaCodes.h"
#include "game/arena/server/ArenaRules.h"

namespace Tindrel::ArenaServer {
namespace {

using platform::gamesparks::RTData;

}  // namespace

ArenaZone::ArenaZone(std::chrono::milliseconds every, Afloat afloat)
    : every_(every), afloat_(std::move(afloat)) {}

void ArenaZone::Send(ArenaRoom& room, const MatchZone& zone) {
    std::int32_t red = 0, blue = 0;
    for (int peer : zone.inside) (Red(peer) ? red : blue) += 1;
    RTData state;
    state.SetInt(1, red).SetInt(2, blue).SetInt(3, zone.redScore).SetInt(4, zone.blueScore);
    room.Send(kKing, state, {});
}

void ArenaZone::StartRound(ArenaRoom& room, std::int64_t now) {
    MatchZone& zone = zones_[room.Id()];
    // Only the scores restart; ships already inside stay counted, and the first points come no
    // earlier than a full interval after `now`.
    zone.redScore = zone.blueScore = 0;
    zone.lastScore = now;
    Send(room, zone);
}

void ArenaZone::Report(ArenaRoom& room, int sender, const RTData& data) {
    const auto value = data.GetInt(1);
    if (!value || (*value != 0 && *value != 1)) {
        engine::Log::Warning("Match server: refused a zone report of peer " +
                             std::to_string(sender) + " in match " + room.Id() +
                             ": neither 0 nor 1");
        return;
    }
    MatchZone& zone = zones_[room.Id()];
    // Only entering needs a ship afloat; a report of leaving is taken from a sunk ship too. An
    // empty afloat_ skips the check.
    if (*value == 1 && afloat_ && !afloat_(room, sender)) {
        engine::Log::Warning("Match server: refused a zone report of peer " +
                             std::to_string(sender) + " in match " + room.Id() +
                             ": its ship is not afloat");
        return;
    }
    // insert and erase tell whether the set really changed, so a repeated report sends nothing.
    const bool changed =
        *value == 1 ? zone.inside.insert(sender).second : zone.inside.erase(sender) != 0;
    if (changed) Send(room, zone);
}

void ArenaZone::Sunk(ArenaRoom& room, int peer) {
    const auto it = zones_.find(room.Id());
    if (it != zones_.end() && it->second.inside.erase(peer) != 0) Send(room, it->second);
}

void ArenaZone::Tick(ArenaRoom& room, std::int64_t now, bool running) {
    const auto it = zones_.find(room.Id());
    if (it == zones_.end()) return;
    MatchZone& zone = it->second;
    bool changed = false;
    const auto peers = room.Peers();
    for (auto p = zone.inside.begin(); p != zone.inside.end();) {
        if (std::find(peers.begin(), peers.end(), *p) == peers.end()) {
            p = zone.inside.erase(p);  // its peer left the match
            changed = true;
        } else {
            ++p;
        }
    }
    if (!running || every_.count() <= 0) {
        // Time outside a running round earns nothing, and an interval of 0 or less must not reach
        // the loop below, which would not end.
        zone.lastScore = now;
    } else {
        // Catches up on late ticks: with 1000 ms intervals, lastScore 5000 and now 7300, two
        // intervals score and the remaining 300 ms carry over.
        while (now - zone.lastScore >= every_.count()) {
            zone.lastScore += every_.count();
            std::int32_t red = 0, blue = 0;
            for (int peer : zone.inside) (Red(peer) ? red : blue) += 1;
            if (red > blue) zone.redScore += red - blue;
            if (blue > red) zone.blueScore += blue - red;
            changed = changed || red != blue;
        }
    }
    if (changed) Send(room, zone);
}

}  // namespace Tindrel::ArenaServer
