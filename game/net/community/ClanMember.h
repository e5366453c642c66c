#pragma once

#include <optional>
#include <string>

namespace Tindrel::Networking {

// A player as a clan knows them. Read from a member object ("id", "displayName", "online"); a
// player object and a clan-info member row have no "online" and leave it false.
struct ClanMember {
    std::optional<std::string> id;           // the player's backend user id
    std::optional<std::string> displayName;  // "displayName"
    bool online = false;                     // "online"
};

}  // namespace Tindrel::Networking
