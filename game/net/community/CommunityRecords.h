#pragma once

#include <memory>

#include "game/net/community/ClanBattleInvitation.h"
#include "game/net/community/ClanBattleScoreUpdate.h"
#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"
#include "game/net/community/ClanMembershipApplication.h"
#include "game/net/community/ClanMembershipInvitation.h"
#include "game/net/community/SearchPlayersResult.h"
#include "platform/gamesparks/GSData.h"

namespace Tindrel::Networking {

// The community records read from the backend's JSON objects, each a fresh record. A missing
// key, or one of another JSON type, reads as the field's default: no text, false, 0, no list,
// no nested record (an empty pointer). Nested objects are read by their own shape.
namespace CommunityRecords {

using platform::gamesparks::GSData;

// A clan object: "id", "name".
std::shared_ptr<ClanInfo> ClanFromObject(const GSData& clan);
// The clan-info reply: "clanId", "clanName", "role", "members" (rows of "id" and
// "displayName") and "applications" (rows of "applicationId", "id" and "displayName").
std::shared_ptr<ClanInfo> ClanFromInfoReply(const GSData& reply);
// A member object: "id", "displayName", "online".
std::shared_ptr<ClanMember> MemberFromObject(const GSData& member);
// A player object: "id", "displayName" (online stays false).
std::shared_ptr<ClanMember> PlayerFromObject(const GSData& player);
// An application object: "id", "clan", "player" (a member object).
std::shared_ptr<ClanMembershipApplication> ApplicationFromObject(const GSData& application);
// An invitation object: "id", "declined", "clan", "inviter", "invitee".
std::shared_ptr<ClanMembershipInvitation> InvitationFromObject(const GSData& invitation);
// A clan battle invitation object: "id", "inviterClan", "inviteeClan", "inviterMembers",
// "inviteeMembers", "secondsLeft".
std::shared_ptr<ClanBattleInvitation> ClanBattleInvitationFromObject(const GSData& invitation);
// A score update object: "inviterClan", "inviteeClan", "inviterScore", "inviteeScore". The two
// scores are required: a missing one is logged and reads as 0.
std::shared_ptr<ClanBattleScoreUpdate> ScoreUpdateFromObject(const GSData& update);
// A player search reply: "totalCount", "returnedCount", "players" (objects of "playerId",
// "displayName", "isOnline").
std::shared_ptr<SearchPlayersResult> SearchPlayersResultFromReply(const GSData& reply);

}  // namespace CommunityRecords

}  // namespace Tindrel::Networking
