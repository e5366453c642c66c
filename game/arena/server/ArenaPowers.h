#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::ArenaServer {

class ArenaRoom;

// The match server's measures of the special powers. A special is taken no sooner after its
// last use than the shortest cooldown a player can have for it (the best skill's, 30 s for the
// specials no skill times), less `cooldownSlackMs` for the way there.
struct PowerConfig {
    // By special: None, Handbrake, Surge, Mortar, FlamingShots, FireBarrel, Reload, ChainShots,
    // SmokeScreen, SniperShot, Firewall (ms).
    std::array<std::int64_t, 11> cooldownMs = {0,     30000, 30000, 8000,  20000, 12000,
                                               15000, 30000, 30000, 30000, 30000};
    std::int64_t cooldownSlackMs = 500;
    std::int64_t flamingMs = 10000;  // the doubled broadside damage
    std::int64_t surgeMs = 5000;     // a ram is taken this long after the surge
    std::int64_t slowedMs = 6000;    // a chain shot's slow on the ships it hit
    // A surging ship sails up to this much above its hull's top speed, from the surge's use
    // until `surgeMs` and the slowing down after it (`surgeEaseMs`) are over.
    float surgeSpeed = 40.0f;
    std::int64_t surgeEaseMs = 4000;
    // A ram is taken only between ships whose last places lie this close (centre to centre):
    // two hulls touching, with the way both may have sailed since their last states.
    float contactDistance = 50.0f;
    float ramDamage = 2.0f;
    // The mortar reaches this far from the ship's last place; its shell hurts every other ship
    // within `mortarRadius` of the target when it lands.
    float mortarRange = 300.0f;
    float mortarRadius = 30.0f;
    float mortarDamage = 3.0f;
};

// The special powers on the match server, for the arena's rules (ArenaRules.h).
//
// A special used (ACTIVATESPECIALABILITY 33: 1 the SpecialAbility) by a ship afloat and outside
// its cooldown is driven by status effects told to every peer (INFLICTSTATUSEFFECT 35: 1 the
// user id, 2 the StatusEffectType, 3 for SniperShot_Updated the side; CLEARSTATUSEFFECT 36: 1 the
// user id, 2 the type): Surge shows Surge for `surgeMs`; Mortar loads the mortar
// (Mortar_Loaded) until its shot; FlamingShots doubles the ship's broadsides for `flamingMs`
// (FlamingShotsDamage); ChainShots loads ChainShot_Loaded until the next broadside, whose ships
// hit are ChainShot_Slowed for `slowedMs`; SniperShot loads SniperShot_Loaded until the next
// broadside. Handbrake, FireBarrel, Reload, SmokeScreen and Firewall only start their
// cooldowns. Anything else, and a use inside the cooldown, is refused and logged.
//
// A special action (UPDATESPECIALABILITY 34: 1 the SpecialAbility, then its values) is taken
// only while its power is loaded: a Surge ram (2 the rammed user id) within `surgeMs` of the
// surge and between ships in contact hurts the rammed ship and ends the surge; a Mortar shot (2
// x, 3 z) within `mortarRange` is relayed to the other peers (34: 1 the user id, 2 Mortar, 3 x,
// 4 z), clears Mortar_Loaded and lands after the shell's flight time; a SniperShot charge (2 the
// side 1 or 3) shows SniperShot_Updated. Anything else is refused and logged; a refused mortar
// stays loaded for another aim.
class ArenaPowers {
public:
    // What the powers ask of the rules about one match.
    struct Ships {
        // The last place of a peer's ship (x, z); none before its first state or spawn place.
        std::function<std::optional<std::array<float, 2>>(int peer)> place;
        std::function<bool(int peer)> sunk;
        // Hurts the peer's ship by `damage` from `source`'s power (told with 32).
        std::function<void(int peer, float damage, int source)> hurt;
    };

    explicit ArenaPowers(PowerConfig config) : config_(config) {}

    void OnSpecialUsed(ArenaRoom& room, const Ships& ships, int sender,
                       const platform::gamesparks::RTData& data, std::int64_t now);
    void OnSpecialAction(ArenaRoom& room, const Ships& ships, int sender,
                         const platform::gamesparks::RTData& data, std::int64_t now);
    // How much faster than its hull the peer's ship may sail now (its surge; 0 without).
    float SpeedAllowance(ArenaRoom& room, int peer, std::int64_t now);
    // The factor on a broadside of `sender` fired now (2 while its flaming shots burn).
    float DamageFactor(ArenaRoom& room, int sender, std::int64_t now);
    // An accepted broadside of `sender` that hit `hit`: it spends the loaded shots.
    void OnBroadside(ArenaRoom& room, int sender, const std::vector<int>& hit, std::int64_t now);
    // A ship sunk: its effects end and its cooldowns are over (the player's own are reset when
    // it sinks).
    void OnSunk(ArenaRoom& room, int peer);
    // Timed ends of effects and the mortar shells that land.
    void Tick(ArenaRoom& room, const Ships& ships, std::int64_t now);
    // A new round: every power of the match ends.
    void Reset(ArenaRoom& room);
    // The match is over: what it kept goes.
    void Ended(const std::string& matchId) {
        peers_.erase(matchId);
        shells_.erase(matchId);
    }

    // The mortar shell's flight time in seconds to a target `distance` away, as every device
    // shows it.
    static float FlightTime(float distance);

private:
    struct Peer {
        std::map<int, std::int64_t> lastUse;  // by special, server ms
        std::int64_t flamingUntil = -1, surgeUntil = -1, slowedUntil = -1;
        bool mortar = false, chain = false, sniper = false, sniperCharging = false;
    };
    struct Shell {
        int owner = 0;
        float x = 0, z = 0;
        std::int64_t lands = 0;
    };
    Peer& PeerOf(ArenaRoom& room, int peer);
    void Inflict(ArenaRoom& room, int peer, int type, int side = 0);
    void Clear(ArenaRoom& room, int peer, int type);
    void Refuse(ArenaRoom& room, int sender, const std::string& what);

    PowerConfig config_;
    std::map<std::string, std::map<int, Peer>> peers_;  // by match id and peer
    std::map<std::string, std::vector<Shell>> shells_;  // in flight, by match id
};

}  // namespace Tindrel::ArenaServer
