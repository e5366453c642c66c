#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/events/HandlerTypes.h"
#include "game/net/library/AuthType.h"

namespace Tindrel::Networking {

class ITransportListener;
class NetworkPlayer;

// What an operation a transport cannot serve throws. Callers do not catch it: calling one is a
// programming error.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The match handler's only way to the online services. A transport is created once by the
// handler and lives as long as it: Init once, then sign-in and any number of matches
// (CreateQuickGame ... LeaveRoom). Outcomes come back through the listener; sign-in and
// matchmaking failures are reported as events of NetworkEvents, never thrown. Every clan,
// clan-battle and search request answers through NetworkEvents; a refused request is logged by
// the transport and raises nothing.
class ITransport {
public:
    virtual ~ITransport() = default;

    // Opens a platform invitation screen to set up a match.
    virtual void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOppponents,
                                            std::uint32_t variant) = 0;
    // Starts matchmaking for a match of that variant and skill; the outcome is OnRoomConnected
    // (false when no match was found, which also raises NetworkEvents::MatchMakingFailure).
    virtual void CreateQuickGame(std::uint32_t minOpponents, std::uint32_t maxOpponents,
                                 std::uint32_t variant, std::uint32_t skillLevel) = 0;
    // The same for a match kind named by the caller.
    virtual void CreateQuickGame(const std::string& match, std::uint32_t skillLevel) = 0;
    // Invites players (backend ids) to a private match.
    virtual void InvitePlayerToPrivateMatch(const std::vector<std::string>& players,
                                            std::uint32_t variant) = 0;
    virtual void AcceptFromInbox() = 0;
    virtual void AcceptInvitation(const std::string& invitationId) = 0;
    // Delivers a peer message to every other participant, reliably (ordered, no loss) or not.
    virtual void SendMessageToAll(bool isReliable, std::span<const std::uint8_t> data) = 0;
    // Delivers a peer message to the participant with that peer number.
    virtual void SendMessageToPeer(int peerId, bool isReliable,
                                   std::span<const std::uint8_t> data) = 0;
    // Leaves the real-time session; the transport then calls OnLeftRoom.
    virtual void LeaveRoom() = 0;
    // True when the service is reachable.
    virtual bool IsReady() = 0;
    // The local participant's record; empty when there is none (before a match).
    virtual std::shared_ptr<NetworkPlayer> GetSelf() = 0;
    // The record of the participant with that peer id, or empty.
    virtual std::shared_ptr<NetworkPlayer> GetParticipant(const std::string& participantId) = 0;
    // A new list of the connected participants, the local one included.
    virtual std::vector<std::shared_ptr<NetworkPlayer>> GetConnectedParticipants() = 0;
    // Remembers the listener and prepares the transport; called once, when the handler starts.
    virtual void Init(ITransportListener* listener) = 0;
    // Signs in; the callback gets the success flag, and the listener's OnAuthenticated too.
    virtual void Authorize(bool silent, std::function<void(bool)> mAuthCallback,
                           const std::string& uid, AuthType authType) = 0;
    // Calls back with whether invitations are pending.
    virtual void HasInvitations(std::function<void(bool)> callback) = 0;
    // The transport's log subscribers.
    virtual GenericDelegate<std::string>& onLogEvent() = 0;
    virtual void SetOnLogEvent(const GenericDelegate<std::string>& value) = 0;
    // True once signed in.
    virtual bool IsAuthorized() = 0;

    // Chat: a line to the global chat or the player's clan chat; the last lines arrive one
    // call per line through OnGlobalChatMessageReceived / OnClanChatMessageReceived.
    virtual void SendGlobalChatMessage(const std::string& message) = 0;
    virtual void SendClanChatMessage(const std::string& message) = 0;
    virtual void RequestLastGlobalChatMessages(int entryCount) = 0;
    virtual void RequestLastClanChatMessages(int entryCount) = 0;
    // Renames the player on the backend.
    virtual void ChangeDisplayName(const std::string& newName) = 0;

    // Clans.
    virtual void ClanCreate(const std::string& name) = 0;
    virtual void ClanDrop() = 0;
    virtual void ClanJoin(const std::string& clanId) = 0;
    virtual void ClanLeave() = 0;
    virtual void ClanApplicationApprove(const std::string& applicationId) = 0;
    virtual void ClanApplicationReject(const std::string& applicationId) = 0;
    virtual void ClanSearch(const std::string& name) = 0;
    virtual void ClanInfo(const std::string& clanId) = 0;
    virtual void ClanInvite(const std::string& inviteeId) = 0;
    virtual void ClanKickMember(const std::string& memberId) = 0;
    virtual void ClanInvitationList(const std::string& clanId, const std::string& inviteeId) = 0;
    virtual void ClanInvitationAccept(const std::string& invitationId) = 0;
    virtual void ClanInvitationDecline(const std::string& invitationId) = 0;

    // Clan battles.
    virtual void ClanBattleInvitationCreate(const std::string& inviteeClanId) = 0;
    virtual void ClanBattleInvitationCancel() = 0;
    virtual void ClanBattleInvitationAccept(const std::string& invitationId) = 0;
    virtual void ClanBattleInvitationReject(const std::string& invitationId) = 0;
    virtual void ClanBattleInvitationList() = 0;
    virtual void ClanBattleJoin(const std::string& invitationId) = 0;
    virtual void ClanBattleRequestScore() = 0;

    // Player search.
    virtual void SearchPlayers(const std::string& displayName) = 0;
};

}  // namespace Tindrel::Networking
