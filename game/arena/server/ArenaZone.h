#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::ArenaServer {

class ArenaRoom;

// The king-of-the-hill zone of every match on the match server. Peers of odd id sail for red,
// of even id for blue. Each peer tells whether its own ship is inside (OBJECTIVE_KINGUPDATE 150
// from a peer: 1 the value 1 inside, 0 outside); a ship that sinks or whose peer leaves the match
// is out at once, and a sunk ship is not let in. At every `every` of a running round the side
// with more ships inside adds the difference to its score. Every change of the counts or the
// scores, and the start of each round (scores back to 0), is told to every peer with 150: 1 the
// red count, 2 the blue count, 3 the red score, 4 the blue score. A report without 0 or 1 is
// refused and logged.
class ArenaZone {
public:
    using Afloat = std::function<bool(ArenaRoom&, int peer)>;
    ArenaZone(std::chrono::milliseconds every, Afloat afloat);

    void StartRound(ArenaRoom& room, std::int64_t now);
    void Report(ArenaRoom& room, int sender, const platform::gamesparks::RTData& data);
    // The peer's ship sank: it is out.
    void Sunk(ArenaRoom& room, int peer);
    void Tick(ArenaRoom& room, std::int64_t now, bool running);
    // The match is over: what it kept goes.
    void Ended(const std::string& matchId) { zones_.erase(matchId); }

private:
    struct MatchZone {
        std::set<int> inside;  // peers
        std::int32_t redScore = 0, blueScore = 0;
        std::int64_t lastScore = 0;
    };
    static bool Red(int peer) { return peer % 2 == 1; }
    void Send(ArenaRoom& room, const MatchZone& zone);

    std::chrono::milliseconds every_;
    Afloat afloat_;
    std::map<std::string, MatchZone> zones_;  // by match id
};

}  // namespace Tindrel::ArenaServer
