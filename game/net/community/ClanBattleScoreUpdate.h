#pragma once

#include <cstdint>
#include <memory>

#include "game/net/community/ClanInfo.h"

namespace Tindrel::Networking {

// The score of a running clan battle. Read from a score update object.
struct ClanBattleScoreUpdate {
    std::shared_ptr<ClanInfo> inviterClan;  // "inviterClan" (clan object)
    std::shared_ptr<ClanInfo> inviteeClan;  // "inviteeClan" (clan object)
    std::int32_t inviterScore = 0;          // "inviterScore"
    std::int32_t inviteeScore = 0;          // "inviteeScore"
};

}  // namespace Tindrel::Networking
