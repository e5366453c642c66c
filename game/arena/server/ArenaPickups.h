#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::ArenaServer {

class ArenaRoom;

// Where the arena's pickups float and how they act. Types: Health 1, Firebarrel 2, FireWall 3.
struct PickupPlace {
    int type = 1;
    float x = 0, z = 0;  // whole units on the wire
};
struct PickupRules {
    // One pickup at each place every round: the health beside the first spawn place's way to
    // the centre, the two fire casks either side of the centre.
    std::vector<PickupPlace> places{{1, 0.0f, -20.0f}, {2, 22.0f, 0.0f}, {3, -22.0f, 0.0f}};
    std::chrono::milliseconds respawn{20'000};  // a taken pickup floats again after this
    std::chrono::milliseconds burn{10'000};     // how long a fire pickup arms the taker's guns
    float reach = 30.0f;  // how far from its ship's last known place a ship may take one
};

// The pickups of every match on the match server: dropped at the start of each round
// (PICKUP 30 to every peer: 1 the count, then per pickup from key 2 its id, type, x and z in whole
// units), each taken once; what the last round left floating is removed first (31). A take (30 from
// a peer: 1 the pickup's id) by a ship that floats near the pickup removes it for everyone
// (REMOVEPICKUP 31: 1 the id) and acts on the taker: Health brings the ship back to its full health
// (PLAYERVALUESUPDATE 32: 1 the count 1, 2 the source
// "", 3 the user id, 4 0, 5 the health); Firebarrel and FireWall set its guns on fire for
// `burn` (INFLICTSTATUSEFFECT 35: 1 the user id, 2 FlamingShotsDamage 0, then
// CLEARSTATUSEFFECT 36 with the same keys). The place floats a fresh pickup, under a new id,
// `respawn` after the take. A take of a pickup that is gone or never was, by a sunk ship or
// from too far away is refused and logged.
class ArenaPickups {
public:
    // What the pickups ask of the rest of the rules about a peer's ship.
    struct Ships {
        std::function<bool(ArenaRoom&, int peer)> afloat;
        std::function<std::optional<std::array<float, 2>>(ArenaRoom&, int peer)> placeOf;
        std::function<float(ArenaRoom&, int peer)> heal;  // to full health; the health after
    };

    ArenaPickups(PickupRules rules, Ships ships);

    void StartRound(ArenaRoom& room, std::int64_t now);
    void Take(ArenaRoom& room, int sender, const platform::gamesparks::RTData& data,
              std::int64_t now);
    void Tick(ArenaRoom& room, std::int64_t now);
    // The match is over: what it kept goes.
    void Ended(const std::string& matchId) { matches_.erase(matchId); }

private:
    struct Floating {
        int place = 0;
        bool taken = false;
        std::int64_t back = 0;  // when taken: the server time its place floats again
    };
    struct Burn {
        std::string userId;
        std::int64_t until = 0;
    };
    struct MatchPickups {
        std::map<int, Floating> pickups;  // by id; taken ones stay until their place floats again
        std::vector<Burn> burns;
        int nextId = 1;
    };
    void Drop(ArenaRoom& room, MatchPickups& match, const std::vector<int>& places);
    void Apply(ArenaRoom& room, int peer, int type, std::int64_t now, MatchPickups& match);

    PickupRules rules_;
    Ships ships_;
    std::map<std::string, MatchPickups> matches_;  // by match id
};

}  // namespace Tindrel::ArenaServer
