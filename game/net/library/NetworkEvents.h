#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/net/community/ClanBattleInvitation.h"
#include "game/net/community/ClanBattleScoreUpdate.h"
#include "game/net/community/ClanInfo.h"
#include "game/net/community/ClanMember.h"
#include "game/net/community/ClanMembershipApplication.h"
#include "game/net/community/ClanMembershipInvitation.h"
#include "game/net/community/SearchPlayersResult.h"
#include "game/net/library/AuthType.h"
#include "game/net/library/NetworkGameHandler.h"
#include "platform/gamesparks/GSData.h"

namespace Tindrel::Networking {

class NetworkPlayer;

// The networking library's event hub: the transports and the match handler raise what happens
// to sign-in, matchmaking, the match, chat, achievements, clans, clan battles and player search;
// the screens and services listen. Static members only, no state beyond the handler lists; the
// hub outlives scenes.
//
// Every event has its slot (`NetworkEvents::OnX.Add(...)`, `.Remove(...)`, safe from any
// thread) and one raiser, which calls the handlers in subscription order on the raising thread
// (the main loop) and does nothing when nobody listens. A handler added twice runs twice and
// leaves after two removals. Records travel as shared objects: a handler may keep them.
class NetworkEvents {
public:
    NetworkEvents() = delete;

    // The hub's own family of handler types.
    using Event = ::Event;
    template <class T>
    using GenericDelegate = ::GenericDelegate<T>;
    template <class T, class Y>
    using GenericDoubleDelegate = ::GenericDoubleDelegate<T, Y>;
    template <class T, class Y, class Z>
    using GenericTripleDelegate = ::GenericTripleDelegate<T, Y, Z>;

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    // A backend push message, as its keyed data.
    using ScriptMessage = platform::gamesparks::GSData;
    using GSData = platform::gamesparks::GSData;

    // Authentication: a sign-in of `type` answered (true on success); the sign-in or the
    // registration that follows a failed one failed (the error text).
    SALTREIGN_HUB_SLOT(OnAuthenticated, GenericDoubleDelegate<AuthType, bool>)
    SALTREIGN_HUB_SLOT(OnAuthenticationFailure, GenericDelegate<std::string>)
    SALTREIGN_HUB_SLOT(OnRegistrationFailure, GenericDelegate<std::string>)
    // The transport's service has become available.
    SALTREIGN_HUB_SLOT(OnNetworkReady, Event)

    // Matchmaking: no match found or a request failed (the error); a friend invites the player
    // (who invites).
    SALTREIGN_HUB_SLOT(OnMatchMakingFailure, GenericDelegate<std::string>)
    SALTREIGN_HUB_SLOT(OnInvitationToMatchReceived, GenericDelegate<std::string>)

    // The match: found (the local player's record), started (the match scene is ready), the
    // local player left the room, at most one participant remains.
    SALTREIGN_HUB_SLOT(OnMatchFound, GenericDelegate<std::shared_ptr<NetworkPlayer>>)
    SALTREIGN_HUB_SLOT(OnMatchStarted, GenericDelegate<std::shared_ptr<NetworkPlayer>>)
    SALTREIGN_HUB_SLOT(OnPlayerLeftTheMatch, Event)
    SALTREIGN_HUB_SLOT(OnAllLeft, Event)

    // Chat lines: sender, message.
    SALTREIGN_HUB_SLOT(OnGlobalChatMessageReceived, GenericDoubleDelegate<std::string, std::string>)
    SALTREIGN_HUB_SLOT(OnClanChatMessageReceived, GenericDoubleDelegate<std::string, std::string>)

    // The backend reports an earned achievement: id, title, message.
    SALTREIGN_HUB_SLOT(OnAchievementUnlocked,
                       GenericTripleDelegate<std::string, std::string, std::string>)

    // Clans: answers to the clan requests and the backend's pushes.
    SALTREIGN_HUB_SLOT(OnClanCreated, Event)
    SALTREIGN_HUB_SLOT(OnClanListReceived, GenericDelegate<List<ClanInfo>>)
    SALTREIGN_HUB_SLOT(OnClanInfoReceived, GenericDelegate<std::shared_ptr<ClanInfo>>)
    SALTREIGN_HUB_SLOT(OnClanInvitationListReceived,
                       GenericDelegate<List<ClanMembershipInvitation>>)
    SALTREIGN_HUB_SLOT(OnDroppedClan, Event)
    SALTREIGN_HUB_SLOT(OnJoinedClan, GenericDelegate<std::shared_ptr<ClanMember>>)
    SALTREIGN_HUB_SLOT(OnLeftClan, GenericDelegate<std::shared_ptr<ClanMember>>)
    SALTREIGN_HUB_SLOT(OnKickedFromClan, GenericDelegate<std::shared_ptr<ClanMember>>)
    SALTREIGN_HUB_SLOT(OnClanInvitationReceived,
                       GenericDelegate<std::shared_ptr<ClanMembershipInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanApplicationCreated,
                       GenericDelegate<std::shared_ptr<ClanMembershipApplication>>)
    SALTREIGN_HUB_SLOT(OnClanApplicationRemoved,
                       GenericDelegate<std::shared_ptr<ClanMembershipApplication>>)
    SALTREIGN_HUB_SLOT(OnClanApplicationApproved,
                       GenericDelegate<std::shared_ptr<ClanMembershipApplication>>)
    SALTREIGN_HUB_SLOT(OnClanApplicationRejected,
                       GenericDelegate<std::shared_ptr<ClanMembershipApplication>>)
    SALTREIGN_HUB_SLOT(OnClanInvitationDeclined,
                       GenericDelegate<std::shared_ptr<ClanMembershipInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanInvitationAccepted,
                       GenericDelegate<std::shared_ptr<ClanMembershipInvitation>>)

    // Clan battles: answers and pushes; the score of the running battle; its end (won).
    SALTREIGN_HUB_SLOT(OnClanBattleInvitationListReceived,
                       GenericDelegate<List<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleInvitationCreated,
                       GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleInvitationCanceled,
                       GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleInvitationRejected,
                       GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleInvitationAccepted,
                       GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleJoined, GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleReminder, GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleStarted, GenericDelegate<std::shared_ptr<ClanBattleInvitation>>)
    SALTREIGN_HUB_SLOT(OnClanBattleScoreChanged,
                       GenericDelegate<std::shared_ptr<ClanBattleScoreUpdate>>)
    SALTREIGN_HUB_SLOT(OnClanBattleEnded, GenericDelegate<bool>)

    // The answer to a player search.
    SALTREIGN_HUB_SLOT(OnPlayerListReceived, GenericDelegate<std::shared_ptr<SearchPlayersResult>>)

    // Every backend push that is none of the clan and clan-battle kinds.
    SALTREIGN_HUB_SLOT(OnScriptMessageReceived, GenericDelegate<ScriptMessage>)
    // A backend error (nothing raises it yet).
    SALTREIGN_HUB_SLOT(OnErrorOccurred, GenericDelegate<GSData>)

    static void Authenticated(AuthType type, bool success) { OnAuthenticated.Raise(type, success); }
    static void AuthenticationFailure(const std::string& error) {
        OnAuthenticationFailure.Raise(error);
    }
    static void RegistrationFailure(const std::string& error) {
        OnRegistrationFailure.Raise(error);
    }
    static void NetworkReady() { OnNetworkReady.Raise(); }
    static void MatchMakingFailure(const std::string& error) { OnMatchMakingFailure.Raise(error); }
    static void HasInvitation(const std::string& name) { OnInvitationToMatchReceived.Raise(name); }
    static void MatchHasBeenFound(const std::shared_ptr<NetworkPlayer>& self) {
        if (NetworkGameHandler::debug > 0) engine::Log::Info("Match has been found event");
        OnMatchFound.Raise(self);
    }
    static void MatchStarted(const std::shared_ptr<NetworkPlayer>& self) {
        if (NetworkGameHandler::debug > 0) engine::Log::Info("Match started event");
        OnMatchStarted.Raise(self);
    }
    static void PlayerLeftTheMatch() { OnPlayerLeftTheMatch.Raise(); }
    static void AllLeft() { OnAllLeft.Raise(); }
    static void ReceivedGlobalChatMessage(const std::string& sender, const std::string& message) {
        OnGlobalChatMessageReceived.Raise(sender, message);
    }
    static void ReceivedClanChatMessage(const std::string& sender, const std::string& message) {
        OnClanChatMessageReceived.Raise(sender, message);
    }
    static void AchievementEarned(const std::string& id, const std::string& title,
                                  const std::string& message) {
        OnAchievementUnlocked.Raise(id, title, message);
    }
    // The name the achievements panel's callers know AchievementEarned by.
    static void AchievementUnlocked(const std::string& id, const std::string& title,
                                    const std::string& message) {
        AchievementEarned(id, title, message);
    }

    static void ClanCreated() { OnClanCreated.Raise(); }
    static void ClanListReceived(const List<ClanInfo>& clans) { OnClanListReceived.Raise(clans); }
    static void ClanInfoReceived(const std::shared_ptr<ClanInfo>& info) {
        OnClanInfoReceived.Raise(info);
    }
    static void ClanInvitationListReceived(const List<ClanMembershipInvitation>& invitations) {
        OnClanInvitationListReceived.Raise(invitations);
    }
    static void DroppedClan() { OnDroppedClan.Raise(); }
    static void JoinedClan(const std::shared_ptr<ClanMember>& member) {
        OnJoinedClan.Raise(member);
    }
    static void LeftClan(const std::shared_ptr<ClanMember>& member) { OnLeftClan.Raise(member); }
    static void KickedFromClan(const std::shared_ptr<ClanMember>& member) {
        OnKickedFromClan.Raise(member);
    }
    static void ClanInvitationReceived(const std::shared_ptr<ClanMembershipInvitation>& i) {
        OnClanInvitationReceived.Raise(i);
    }
    static void ClanApplicationCreated(const std::shared_ptr<ClanMembershipApplication>& a) {
        OnClanApplicationCreated.Raise(a);
    }
    static void ClanApplicationRemoved(const std::shared_ptr<ClanMembershipApplication>& a) {
        OnClanApplicationRemoved.Raise(a);
    }
    static void ClanApplicationApproved(const std::shared_ptr<ClanMembershipApplication>& a) {
        OnClanApplicationApproved.Raise(a);
    }
    static void ClanApplicationRejected(const std::shared_ptr<ClanMembershipApplication>& a) {
        OnClanApplicationRejected.Raise(a);
    }
    static void ClanInvitationDeclined(const std::shared_ptr<ClanMembershipInvitation>& i) {
        OnClanInvitationDeclined.Raise(i);
    }
    static void ClanInvitationAccepted(const std::shared_ptr<ClanMembershipInvitation>& i) {
        OnClanInvitationAccepted.Raise(i);
    }

    static void ClanBattleInvitationListReceived(const List<ClanBattleInvitation>& invitations) {
        OnClanBattleInvitationListReceived.Raise(invitations);
    }
    static void ClanBattleInvitationCreated(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleInvitationCreated.Raise(i);
    }
    static void ClanBattleInvitationCanceled(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleInvitationCanceled.Raise(i);
    }
    static void ClanBattleInvitationRejected(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleInvitationRejected.Raise(i);
    }
    static void ClanBattleInvitationAccepted(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleInvitationAccepted.Raise(i);
    }
    static void ClanBattleJoined(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleJoined.Raise(i);
    }
    static void ClanBattleReminder(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleReminder.Raise(i);
    }
    static void ClanBattleStarted(const std::shared_ptr<ClanBattleInvitation>& i) {
        OnClanBattleStarted.Raise(i);
    }
    static void ClanBattleScoreChanged(const std::shared_ptr<ClanBattleScoreUpdate>& update) {
        OnClanBattleScoreChanged.Raise(update);
    }
    static void ClanBattleEnded(bool won) { OnClanBattleEnded.Raise(won); }

    static void PlayerListReceived(const std::shared_ptr<SearchPlayersResult>& result) {
        OnPlayerListReceived.Raise(result);
    }

    static void ScriptMessageReceived(const ScriptMessage& message) {
        OnScriptMessageReceived.Raise(message);
    }
    static void ErrorOccurred(const GSData& error) { OnErrorOccurred.Raise(error); }

    // Empties every slot, as at program start (tests).
    static void ClearAll() {
        OnAuthenticated.Clear();
        OnAuthenticationFailure.Clear();
        OnRegistrationFailure.Clear();
        OnNetworkReady.Clear();
        OnMatchMakingFailure.Clear();
        OnInvitationToMatchReceived.Clear();
        OnMatchFound.Clear();
        OnMatchStarted.Clear();
        OnPlayerLeftTheMatch.Clear();
        OnAllLeft.Clear();
        OnGlobalChatMessageReceived.Clear();
        OnClanChatMessageReceived.Clear();
        OnAchievementUnlocked.Clear();
        OnClanCreated.Clear();
        OnClanListReceived.Clear();
        OnClanInfoReceived.Clear();
        OnClanInvitationListReceived.Clear();
        OnDroppedClan.Clear();
        OnJoinedClan.Clear();
        OnLeftClan.Clear();
        OnKickedFromClan.Clear();
        OnClanInvitationReceived.Clear();
        OnClanApplicationCreated.Clear();
        OnClanApplicationRemoved.Clear();
        OnClanApplicationApproved.Clear();
        OnClanApplicationRejected.Clear();
        OnClanInvitationDeclined.Clear();
        OnClanInvitationAccepted.Clear();
        OnClanBattleInvitationListReceived.Clear();
        OnClanBattleInvitationCreated.Clear();
        OnClanBattleInvitationCanceled.Clear();
        OnClanBattleInvitationRejected.Clear();
        OnClanBattleInvitationAccepted.Clear();
        OnClanBattleJoined.Clear();
        OnClanBattleReminder.Clear();
        OnClanBattleStarted.Clear();
        OnClanBattleScoreChanged.Clear();
        OnClanBattleEnded.Clear();
        OnPlayerListReceived.Clear();
        OnScriptMessageReceived.Clear();
        OnErrorOccurred.Clear();
    }
};

}  // namespace Tindrel::Networking
