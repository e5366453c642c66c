#pragma once

#include <cstdint>
#include <functional>

#include "MatchServer.h"
#include "game/arena/server/ArenaRules.h"

namespace matchserver {

using ArenaConfig = Tindrel::ArenaServer::ArenaConfig;

// The arena's rules (game/arena/server) installed on the match server: each op code the rules
// answer becomes a script, and the rules' clock runs on the server's ticker.
class ArenaScripts {
public:
    using Clock = Tindrel::ArenaServer::ArenaRules::Clock;

    ArenaScripts(ArenaConfig config, Clock clock);
    void Install(MatchServer& server);

private:
    Tindrel::ArenaServer::ArenaRules rules_;
};

}  // namespace matchserver
