/*
 * Decides which special powers a peer may use and when their effects begin and end. OnSpecialUsed
 * checks the cooldown and arms a power in the peer's record; OnSpecialAction, OnBroadside, OnSunk
 * or Tick later spends or ends it and sends the matching clear. A mortar shot leaves the record
 * and becomes a shell that Tick lands. Positions, sinking and damage are reached through the Ships
 * hooks. In the record, a time of -1 means that the effect is off.
 */
#include "game/arena/server/ArenaPowers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/arena/server/ArenaCodes.h"
#include "game/arena/server/ArenaRules.h"

namespace Tindrel::ArenaServer {
namespace {

using platform::gamesparks::RTData;
constexpr int kAction = 34;
// The specials and status effects by their numbers on the wire.
constexpr int kSurge = 2, kMortar = 3, kFlaming = 4, kChain = 7, kSniper = 9, kLastSpecial = 10;
constexpr int kFlamingDamage = 0, kSlowed = 1, kChainLoaded = 2, kSniperLoaded = 3,
              kSniperUpdated = 4, kSurgeEffect = 5, kMortarLoaded = 6;

}  // namespace

// Longer shots fly faster, so the time grows ever more slowly and stays below 3 seconds: a
// distance of 300 gives 300 / (100 + 100) = 1.5 s. Zero, negative and non-finite distances give 0.
float ArenaPowers::FlightTime(float distance) {
    if (!std::isfinite(distance) || distance <= 0.0f) return 0.0f;
    return distance / (distance / 3.0f + 100.0f);
}

// Creates an idle record on first use, so callers need no check for a peer not seen before.
ArenaPowers::Peer& ArenaPowers::PeerOf(ArenaRoom& room, int peer) {
    return peers_[room.Id()][peer];
}

// `side` goes on the wire for kSniperUpdated alone; for other types it is ignored.
void ArenaPowers::Inflict(ArenaRoom& room, int peer, int type, int side) {
    RTData data;
    data.SetString(1, room.UserIdOf(peer)).SetInt(2, type);
    if (type == kSniperUpdated) data.SetInt(3, side);
    room.Send(kInflict, data, {});
}

void ArenaPowers::Clear(ArenaRoom& room, int peer, int type) {
    RTData data;
    data.SetString(1, room.UserIdOf(peer)).SetInt(2, type);
    room.Send(kClear, data, {});
}

void ArenaPowers::Refuse(ArenaRoom& room, int sender, const std::string& what) {
    engine::Log::Warning("Match server: refused " + what + " of peer " + std::to_string(sender) +
                         " in match " + room.Id());
}

void ArenaPowers::OnSpecialUsed(ArenaRoom& room, const Ships& ships, int sender, const RTData& data,
                                std::int64_t now) {
    const auto special = data.GetInt(1);
    // The range check must come before the cooldown lookup, since the number is used as an index
    // into an array of 11 entries, 0 to 10.
    if (!special || *special < 1 || *special > kLastSpecial)
        return Refuse(room, sender, "a special that is no power");
    if (ships.sunk && ships.sunk(sender)) return Refuse(room, sender, "a special from a sunk ship");
    Peer& p = PeerOf(room, sender);
    const auto cooldown = config_.cooldownMs[static_cast<std::size_t>(*special)];
    // With 30,000 ms and a slack of 500, a second use passes from 29,500 ms after the first. A
    // refused use does not move `lastUse`, so repeated tries do not lengthen the wait.
    if (const auto last = p.lastUse.find(*special);
        last != p.lastUse.end() && now - last->second < cooldown - config_.cooldownSlackMs)
        return Refuse(room, sender, "special " + std::to_string(*special) + " inside its cooldown");
    p.lastUse[*special] = now;
    switch (*special) {
        case kSurge:
            p.surgeUntil = now + config_.surgeMs;
            Inflict(room, sender, kSurgeEffect);
            break;
        case kMortar:
            p.mortar = true;
            Inflict(room, sender, kMortarLoaded);
            break;
        case kFlaming:
            p.flamingUntil = now + config_.flamingMs;
            Inflict(room, sender, kFlamingDamage);
            break;
        case kChain:
            p.chain = true;
            Inflict(room, sender, kChainLoaded);
            break;
        case kSniper:
            p.sniper = true;
            Inflict(room, sender, kSniperLoaded);
            break;
        default:
            break;  // acted on by the player's own device
    }
}

void ArenaPowers::OnSpecialAction(ArenaRoom& room, const Ships& ships, int sender,
                                  const RTData& data, std::int64_t now) {
    const auto special = data.GetInt(1);
    Peer& p = PeerOf(room, sender);
    if (ships.sunk && ships.sunk(sender)) return Refuse(room, sender, "a special action when sunk");
    if (special == kSurge) {
        const auto rammed = data.GetString(2);
        // A spent or expired surge is -1 and fails the first test; the second covers a surge that
        // has run out before Tick has cleared it.
        if (p.surgeUntil < 0 || now > p.surgeUntil)
            return Refuse(room, sender, "a ram without a surge");
        // Peer 0 stands for no match found. The sender is left out, so a ship cannot ram itself.
        int target = 0;
        for (int peer : room.Peers())
            if (peer != sender && rammed && room.UserIdOf(peer) == *rammed) target = peer;
        if (target == 0 || (ships.sunk && ships.sunk(target)))
            return Refuse(room, sender, "a ram of no ship afloat in the match");
        const auto a = ships.place ? ships.place(sender) : std::nullopt;
        // Both places must be known. A refusal here leaves the surge running, so the ram can be
        // tried again before it ends.
        const auto b = ships.place ? ships.place(target) : std::nullopt;
        if (!a || !b || std::hypot((*a)[0] - (*b)[0], (*a)[1] - (*b)[1]) > config_.contactDistance)
            return Refuse(room, sender, "a ram of a ship out of contact");
        // The surge is ended before the damage is dealt, so one surge gives one ram.
        p.surgeUntil = -1;
        Clear(room, sender, kSurgeEffect);
        if (ships.hurt) ships.hurt(target, config_.ramDamage, sender);
        return;
    }
    if (special == kMortar) {
        const auto x = data.GetFloat(2), z = data.GetFloat(3);
        if (!p.mortar) return Refuse(room, sender, "a mortar shot without a loaded mortar");
        if (!x || !z || !std::isfinite(*x) || !std::isfinite(*z))
            return Refuse(room, sender, "a mortar shot without a target");
        const auto from = ships.place ? ships.place(sender) : std::nullopt;
        // An unknown place counts as infinitely far, which the range test below refuses. That test
        // is written as a negated `<=` so that a NaN distance fails it too.
        const float distance = from ? std::hypot(*x - (*from)[0], *z - (*from)[1]) : INFINITY;
        if (!(distance <= config_.mortarRange))
            return Refuse(room, sender, "a mortar target out of range");
        p.mortar = false;
        RTData relay;
        relay.SetString(1, room.UserIdOf(sender))
            .SetInt(2, kMortar)
            .SetFloat(3, *x)
            .SetFloat(4, *z);
        std::vector<int> others;
        for (int peer : room.Peers())
            if (peer != sender) others.push_back(peer);
        // An empty list addresses the whole room, so without this check a lone sender would get
        // its own shot back.
        if (!others.empty()) room.Send(kAction, relay, others);
        Clear(room, sender, kMortarLoaded);
        // The time is turned into whole milliseconds: a target 300 away lands 1,500 ms from now.
        const auto flight = static_cast<std::int64_t>(std::lround(FlightTime(distance) * 1000.0f));
        shells_[room.Id()].push_back({sender, *x, *z, now + flight});
        return;
    }
    if (special == kSniper) {
        const auto side = data.GetInt(2);
        if (!p.sniper) return Refuse(room, sender, "a sniper charge without a loaded shot");
        if (!side || (*side != 1 && *side != 3))
            return Refuse(room, sender, "a sniper charge without a side");
        // Charging does not spend the shot. It may be sent again with another side, and
        // OnBroadside clears both the charge and the loaded shot.
        p.sniperCharging = true;
        Inflict(room, sender, kSniperUpdated, *side);
        return;
    }
    Refuse(room, sender, "a special action that is no power's");
}

// Measured from the surge's use and not from `surgeUntil`, because a ship keeps some of its speed
// after a ram or the timer has ended the effect. With the defaults the allowance lasts 5,000 +
// 4,000 = 9,000 ms.
float ArenaPowers::SpeedAllowance(ArenaRoom& room, int peer, std::int64_t now) {
    const Peer& p = PeerOf(room, peer);
    const auto surge = p.lastUse.find(kSurge);
    if (surge == p.lastUse.end()) return 0.0f;
    return now - surge->second <= config_.surgeMs + config_.surgeEaseMs ? config_.surgeSpeed : 0.0f;
}

float ArenaPowers::DamageFactor(ArenaRoom& room, int sender, std::int64_t now) {
    const Peer& p = PeerOf(room, sender);
    // Compares the time itself, so a late Tick does not stretch the doubled damage.
    return p.flamingUntil >= 0 && now < p.flamingUntil ? 2.0f : 1.0f;
}

void ArenaPowers::OnBroadside(ArenaRoom& room, int sender, const std::vector<int>& hit,
                              std::int64_t now) {
    Peer& p = PeerOf(room, sender);
    if (p.chain) {
        p.chain = false;
        Clear(room, sender, kChainLoaded);
        // The chain is spent even when `hit` is empty. A victim that is already slowed has its end
        // time replaced by the new one.
        for (int victim : hit) {
            PeerOf(room, victim).slowedUntil = now + config_.slowedMs;
            Inflict(room, victim, kSlowed);
        }
    }
    if (p.sniper) {
        p.sniper = false;
        Clear(room, sender, kSniperLoaded);
        if (p.sniperCharging) Clear(room, sender, kSniperUpdated);
        p.sniperCharging = false;
    }
}

// Sends a clear just for the effects that are on, which is why the record is read before it is
// reset. Shells already in flight are not touched and still land.
void ArenaPowers::OnSunk(ArenaRoom& room, int peer) {
    Peer& p = PeerOf(room, peer);
    if (p.flamingUntil >= 0) Clear(room, peer, kFlamingDamage);
    if (p.slowedUntil >= 0) Clear(room, peer, kSlowed);
    if (p.surgeUntil >= 0) Clear(room, peer, kSurgeEffect);
    if (p.chain) Clear(room, peer, kChainLoaded);
    if (p.sniper) Clear(room, peer, kSniperLoaded);
    if (p.sniperCharging) Clear(room, peer, kSniperUpdated);
    if (p.mortar) {
        // Told as a plain end: the sunk ship's own device fires nothing while it is not afloat.
        Clear(room, peer, kMortarLoaded);
    }
    // The reset also empties `lastUse`, which ends both the cooldowns and the surge's speed
    // allowance.
    p = Peer{};
}

void ArenaPowers::Tick(ArenaRoom& room, const Ships& ships, std::int64_t now) {
    for (auto& [peer, p] : peers_[room.Id()]) {
        if (p.flamingUntil >= 0 && now >= p.flamingUntil) {
            p.flamingUntil = -1;
            Clear(room, peer, kFlamingDamage);
        }
        if (p.surgeUntil >= 0 && now >= p.surgeUntil) {
            p.surgeUntil = -1;
            Clear(room, peer, kSurgeEffect);
        }
        if (p.slowedUntil >= 0 && now >= p.slowedUntil) {
            p.slowedUntil = -1;
            Clear(room, peer, kSlowed);
        }
    }
    auto& shells = shells_[room.Id()];
    // Landed shells are taken out of the list before any damage is dealt, so nothing the `hurt`
    // hook sets off can disturb the walk over it.
    std::vector<Shell> landed;
    for (auto it = shells.begin(); it != shells.end();) {
        if (now >= it->lands) {
            landed.push_back(*it);
            it = shells.erase(it);
        } else {
            ++it;
        }
    }
    for (const Shell& shell : landed) {
        for (int peer : room.Peers()) {
            // Asked again for each shell, so a ship sunk by one shell is passed over by the next
            // one landing in the same tick.
            if (peer == shell.owner || (ships.sunk && ships.sunk(peer))) continue;
            const auto at = ships.place ? ships.place(peer) : std::nullopt;
            if (at && std::hypot((*at)[0] - shell.x, (*at)[1] - shell.z) <= config_.mortarRadius &&
                ships.hurt)
                ships.hurt(peer, config_.mortarDamage, shell.owner);
        }
    }
}

// Shells in flight go as well, so a shot from the old round cannot hurt anyone in the new one.
void ArenaPowers::Reset(ArenaRoom& room) {
    peers_.erase(room.Id());
    shells_.erase(room.Id());
}

}  // namespace Tindrel::ArenaServer
