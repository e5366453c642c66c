#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"

namespace Tindrel::Networking {

// A clan's invitation of a player. Read from an invitation object.
struct ClanMembershipInvitation {
    std::optional<std::string> id;        // "id"
    bool declined = false;                // "declined"
    std::shared_ptr<ClanInfo> clan;       // "clan" (clan object)
    std::shared_ptr<ClanMember> inviter;  // "inviter" (member object)
    std::shared_ptr<ClanMember> invitee;  // "invitee" (member object)
};

}  // namespace Tindrel::Networking
