#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "MatchServer.h"
#include "game/arena/server/ArenaRules.h"

namespace matchserver {

using ArenaConfig = Tindrel::ArenaServer::ArenaConfig;

// The arena's rules (game/arena/server) installed on the match server: each op code the rules
// answer becomes a script, and the rules' clock runs on the server's ticker.
class ArenaScripts {
public:
    using Clock = Tindrel::ArenaServer::ArenaRules::Clock;
    using Results = std::vector<Tindrel::ArenaServer::ArenaScores::Result>;
    using RoundEnded = std::function<void(const Results&)>;

    ArenaScripts(ArenaConfig config, Clock clock);
    void Install(MatchServer& server);
    // Told each round's result as the round ends, in finishing order (the clan battles count it).
    void SetRoundEnded(RoundEnded roundEnded) { roundEnded_ = std::move(roundEnded); }

private:
    Tindrel::ArenaServer::ArenaRules rules_;
    RoundEnded roundEnded_;
};

}  // namespace matchserver
