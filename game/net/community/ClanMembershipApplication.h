#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"

namespace Tindrel::Networking {

// A player's application to join a clan. An application object gives "id", "clan" and
// "player"; a row of the clan-info reply gives "applicationId" and the player's own "id" and
// "displayName", and no clan.
struct ClanMembershipApplication {
    std::optional<std::string> id;
    std::shared_ptr<ClanInfo> clan;
    std::shared_ptr<ClanMember> player;
};

}  // namespace Tindrel::Networking
