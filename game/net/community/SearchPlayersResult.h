#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tindrel::Networking {

// One player found by a player search.
struct SearchPlayersItem {
    std::optional<std::string> playerId;     // "playerId"
    std::optional<std::string> displayName;  // "displayName"
    bool isOnline = false;                   // "isOnline"
};

// The answer to a player search: the counts of the reply (0 when absent) and the players found
// (an empty list when absent).
struct SearchPlayersResult {
    std::int32_t totalCount = 0;                              // "totalCount"
    std::int32_t returnedCount = 0;                           // "returnedCount"
    std::vector<std::shared_ptr<SearchPlayersItem>> players;  // "players"
};

}  // namespace Tindrel::Networking
