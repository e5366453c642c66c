#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"

namespace Tindrel::Networking {

// One clan's challenge of another to a clan battle. Read from a clan battle invitation object.
struct ClanBattleInvitation {
    std::optional<std::string> id;          // "id"
    std::shared_ptr<ClanInfo> inviterClan;  // "inviterClan" (clan object)
    std::shared_ptr<ClanInfo> inviteeClan;  // "inviteeClan" (clan object)
    std::optional<std::vector<std::shared_ptr<ClanMember>>> inviterMembers;  // member objects
    std::optional<std::vector<std::shared_ptr<ClanMember>>> inviteeMembers;  // member objects
    // "secondsLeft": seconds until the battle; unset when absent, which is not 0.
    std::optional<std::int64_t> secondsLeft;
};

}  // namespace Tindrel::Networking
