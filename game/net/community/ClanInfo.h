#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/community/ClanMember.h"

namespace Tindrel::Networking {

struct ClanMembershipApplication;

// A clan. A clan object gives id and name ("id", "name"); the clan-info reply gives
// "clanId", "clanName", the local player's "role" and the member and application lists, which
// stay empty (no list) elsewhere or when absent.
struct ClanInfo {
    std::optional<std::string> clanId;
    std::optional<std::string> clanName;
    // "Owner", "Member", "Pending" or "None"; clan-info reply only.
    std::optional<std::string> role;
    std::optional<std::vector<std::shared_ptr<ClanMember>>> members;
    std::optional<std::vector<std::shared_ptr<ClanMembershipApplication>>> applications;
};

}  // namespace Tindrel::Networking
