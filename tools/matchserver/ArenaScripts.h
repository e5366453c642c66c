#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "MatchServer.h"

namespace matchserver {

struct ArenaConfig {
    std::chrono::milliseconds round{180'000};   // the length of a round
    std::chrono::milliseconds restart{10'000};  // the pause before the next round
    std::chrono::milliseconds clockEvery{1'000};
    float spawnRadius = 30.0f;  // spawn places stand on a ring round the arena's centre
};

// The arena's rules on the match server: the match clock and the spawn places.
//
// Once every player of a match has joined, the round starts: STARTTIMER (204: 1 the server
// time of the start in ms, 2 the round's length in ms, 3 the restart pause in ms), then
// SYNCCLOCK (203: 1 the server time in ms) every `clockEvery`. When the round is over the
// server sends a last 203 with the end time, then ENDTIMER (205: 1 the player count, then per
// player from key 2 the user id, the rating change 0 and the placement in seat order); the clock
// goes on through the restart pause; after it RESTARTGAME (207, no keys) and the next round
// begins with its own 204.
// A respawn request (RECEIVEDPAWNPOSITION 28, no keys) is answered to every peer with 28: 1 the
// asker's user id, 2 x, 3 z, 4 the heading in degrees (towards the centre). All go to every
// joined peer of the match.
class ArenaScripts {
public:
    using Clock = std::function<std::int64_t()>;  // server time in ms

    ArenaScripts(ArenaConfig config, Clock clock);
    void Install(MatchServer& server);

    // The spawn place of a peer among `count`: x, z and heading.
    static std::array<float, 3> SpawnPlace(int peer, int count, float radius);

private:
    struct Round {
        std::int64_t start = 0;
        std::int64_t lastClock = 0;
        bool ended = false;
    };
    void Tick(MatchServer::Match& match);
    void StartRound(MatchServer::Match& match, Round& round, std::int64_t now);

    ArenaConfig config_;
    Clock clock_;
    std::map<std::string, Round> rounds_;  // by match id
};

}  // namespace matchserver
