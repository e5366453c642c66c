/*
 * Gives the static events of the network hub their storage and pairs each with a reset that clears
 * it. Senders and subscribers meet only in these lists, so neither side has to know the other.
 * Nothing is raised or subscribed here; the code runs once at program start and again only when
 * the statics are reset.
 */
#include "game/net/library/NetworkEvents.h"

#include "engine/core/StaticState.h"

namespace Tindrel::Networking {

// The hub's handler lists; each is emptied again with the program's statics.

decltype(NetworkEvents::OnAuthenticated) NetworkEvents::OnAuthenticated;
// A static member needs one definition outside its class, and decltype takes the type from the
// declaration, so a handler's signature is changed in the header alone. Each definition is
// followed by its reset, and a new event needs both: without the reset, handlers from before would
// stay in the list and could be called on objects that are gone.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnAuthenticated,
                          NetworkEvents::OnAuthenticated.Clear());
decltype(NetworkEvents::OnAuthenticationFailure) NetworkEvents::OnAuthenticationFailure;
// Clear empties the event in place. The event object itself stays the same, so references to it
// remain valid and only the subscriptions are lost; whoever still wants to listen has to add its
// handler again.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnAuthenticationFailure,
                          NetworkEvents::OnAuthenticationFailure.Clear());
decltype(NetworkEvents::OnRegistrationFailure) NetworkEvents::OnRegistrationFailure;
// Kept apart from OnAuthenticationFailure: a handler added to one list is not in the other, so
// code that wants both outcomes subscribes twice.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnRegistrationFailure,
                          NetworkEvents::OnRegistrationFailure.Clear());
decltype(NetworkEvents::OnNetworkReady) NetworkEvents::OnNetworkReady;
// The event is named twice in each reset, once as the static concerned and once in the expression
// that clears it. When a pair is copied for a new event, both must change, or the reset would
// clear a different list.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnNetworkReady,
                          NetworkEvents::OnNetworkReady.Clear());
decltype(NetworkEvents::OnMatchMakingFailure) NetworkEvents::OnMatchMakingFailure;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnMatchMakingFailure,
                          NetworkEvents::OnMatchMakingFailure.Clear());
decltype(NetworkEvents::OnInvitationToMatchReceived) NetworkEvents::OnInvitationToMatchReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnInvitationToMatchReceived,
                          NetworkEvents::OnInvitationToMatchReceived.Clear());
decltype(NetworkEvents::OnMatchFound) NetworkEvents::OnMatchFound;
// Found and started are two events with separate lists; clearing or subscribing to one leaves the
// other untouched.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnMatchFound, NetworkEvents::OnMatchFound.Clear());
decltype(NetworkEvents::OnMatchStarted) NetworkEvents::OnMatchStarted;
// Within one file, dynamic initialisation runs from top to bottom, so the definition stands above
// its reset. Between files the language fixes no such order; subscribing from Awake or Start,
// rather than from another file's static initialiser, avoids depending on it.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnMatchStarted,
                          NetworkEvents::OnMatchStarted.Clear());
decltype(NetworkEvents::OnPlayerLeftTheMatch) NetworkEvents::OnPlayerLeftTheMatch;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnPlayerLeftTheMatch,
                          NetworkEvents::OnPlayerLeftTheMatch.Clear());
decltype(NetworkEvents::OnAllLeft) NetworkEvents::OnAllLeft;
// A separate list from OnPlayerLeftTheMatch: a handler for single departures is not called through
// this one.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnAllLeft, NetworkEvents::OnAllLeft.Clear());
decltype(NetworkEvents::OnGlobalChatMessageReceived) NetworkEvents::OnGlobalChatMessageReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnGlobalChatMessageReceived,
                          NetworkEvents::OnGlobalChatMessageReceived.Clear());
decltype(NetworkEvents::OnClanChatMessageReceived) NetworkEvents::OnClanChatMessageReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanChatMessageReceived,
                          NetworkEvents::OnClanChatMessageReceived.Clear());
decltype(NetworkEvents::OnAchievementUnlocked) NetworkEvents::OnAchievementUnlocked;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnAchievementUnlocked,
                          NetworkEvents::OnAchievementUnlocked.Clear());
decltype(NetworkEvents::OnClanCreated) NetworkEvents::OnClanCreated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanCreated,
                          NetworkEvents::OnClanCreated.Clear());
decltype(NetworkEvents::OnClanListReceived) NetworkEvents::OnClanListReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanListReceived,
                          NetworkEvents::OnClanListReceived.Clear());
decltype(NetworkEvents::OnClanInfoReceived) NetworkEvents::OnClanInfoReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanInfoReceived,
                          NetworkEvents::OnClanInfoReceived.Clear());
decltype(NetworkEvents::OnClanInvitationListReceived) NetworkEvents::OnClanInvitationListReceived;
// Easily confused with OnClanInvitationReceived further down, which is a different event with its
// own handlers.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanInvitationListReceived,
                          NetworkEvents::OnClanInvitationListReceived.Clear());
decltype(NetworkEvents::OnDroppedClan) NetworkEvents::OnDroppedClan;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnDroppedClan,
                          NetworkEvents::OnDroppedClan.Clear());
decltype(NetworkEvents::OnJoinedClan) NetworkEvents::OnJoinedClan;
// OnDroppedClan, OnLeftClan and OnKickedFromClan are three lists. Code that must react however a
// membership ends needs a handler in each of them.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnJoinedClan, NetworkEvents::OnJoinedClan.Clear());
decltype(NetworkEvents::OnLeftClan) NetworkEvents::OnLeftClan;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnLeftClan, NetworkEvents::OnLeftClan.Clear());
decltype(NetworkEvents::OnKickedFromClan) NetworkEvents::OnKickedFromClan;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnKickedFromClan,
                          NetworkEvents::OnKickedFromClan.Clear());
decltype(NetworkEvents::OnClanInvitationReceived) NetworkEvents::OnClanInvitationReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanInvitationReceived,
                          NetworkEvents::OnClanInvitationReceived.Clear());
decltype(NetworkEvents::OnClanApplicationCreated) NetworkEvents::OnClanApplicationCreated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanApplicationCreated,
                          NetworkEvents::OnClanApplicationCreated.Clear());
decltype(NetworkEvents::OnClanApplicationRemoved) NetworkEvents::OnClanApplicationRemoved;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanApplicationRemoved,
                          NetworkEvents::OnClanApplicationRemoved.Clear());
decltype(NetworkEvents::OnClanApplicationApproved) NetworkEvents::OnClanApplicationApproved;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanApplicationApproved,
                          NetworkEvents::OnClanApplicationApproved.Clear());
decltype(NetworkEvents::OnClanApplicationRejected) NetworkEvents::OnClanApplicationRejected;
// Applications and clan battle invitations have a Rejected event, whereas the clan invitation's
// counterpart below is called Declined.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanApplicationRejected,
                          NetworkEvents::OnClanApplicationRejected.Clear());
decltype(NetworkEvents::OnClanInvitationDeclined) NetworkEvents::OnClanInvitationDeclined;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanInvitationDeclined,
                          NetworkEvents::OnClanInvitationDeclined.Clear());
decltype(NetworkEvents::OnClanInvitationAccepted) NetworkEvents::OnClanInvitationAccepted;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanInvitationAccepted,
                          NetworkEvents::OnClanInvitationAccepted.Clear());
decltype(NetworkEvents::OnClanBattleInvitationListReceived)
    NetworkEvents::OnClanBattleInvitationListReceived;
// The clan battle invitations repeat the pattern of the clan invitations under longer names; the
// two families share no handlers.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleInvitationListReceived,
                          NetworkEvents::OnClanBattleInvitationListReceived.Clear());
decltype(NetworkEvents::OnClanBattleInvitationCreated) NetworkEvents::OnClanBattleInvitationCreated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleInvitationCreated,
                          NetworkEvents::OnClanBattleInvitationCreated.Clear());
decltype(NetworkEvents::OnClanBattleInvitationCanceled)
    NetworkEvents::OnClanBattleInvitationCanceled;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleInvitationCanceled,
                          NetworkEvents::OnClanBattleInvitationCanceled.Clear());
decltype(NetworkEvents::OnClanBattleInvitationRejected)
    NetworkEvents::OnClanBattleInvitationRejected;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleInvitationRejected,
                          NetworkEvents::OnClanBattleInvitationRejected.Clear());
decltype(NetworkEvents::OnClanBattleInvitationAccepted)
    NetworkEvents::OnClanBattleInvitationAccepted;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleInvitationAccepted,
                          NetworkEvents::OnClanBattleInvitationAccepted.Clear());
decltype(NetworkEvents::OnClanBattleJoined) NetworkEvents::OnClanBattleJoined;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleJoined,
                          NetworkEvents::OnClanBattleJoined.Clear());
decltype(NetworkEvents::OnClanBattleReminder) NetworkEvents::OnClanBattleReminder;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleReminder,
                          NetworkEvents::OnClanBattleReminder.Clear());
decltype(NetworkEvents::OnClanBattleStarted) NetworkEvents::OnClanBattleStarted;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleStarted,
                          NetworkEvents::OnClanBattleStarted.Clear());
decltype(NetworkEvents::OnClanBattleScoreChanged) NetworkEvents::OnClanBattleScoreChanged;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleScoreChanged,
                          NetworkEvents::OnClanBattleScoreChanged.Clear());
decltype(NetworkEvents::OnClanBattleEnded) NetworkEvents::OnClanBattleEnded;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnClanBattleEnded,
                          NetworkEvents::OnClanBattleEnded.Clear());
decltype(NetworkEvents::OnPlayerListReceived) NetworkEvents::OnPlayerListReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnPlayerListReceived,
                          NetworkEvents::OnPlayerListReceived.Clear());
decltype(NetworkEvents::OnScriptMessageReceived) NetworkEvents::OnScriptMessageReceived;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnScriptMessageReceived,
                          NetworkEvents::OnScriptMessageReceived.Clear());
decltype(NetworkEvents::OnErrorOccurred) NetworkEvents::OnErrorOccurred;
// The last pair follows the same rule as the first: definition, then reset, both in the Events
// group like the others here.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEvents::OnErrorOccurred,
                          NetworkEvents::OnErrorOccurred.Clear());

}  // namespace Tindrel::Networking
