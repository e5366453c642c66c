/*
 * Gives storage to the static handler lists of the match's event hub and registers a reset for
 * each. The lists hold no logic: code elsewhere adds handlers to them and raises them, and they
 * share no state with one another. Every definition is followed by a reset in the Events group,
 * the same group that MessageHandler's maps use. After a reset the lists are empty, so whoever
 * still wants an event has to subscribe again.
 */
#include "game/net/match/NetworkEventManager.h"

#include "engine/core/StaticState.h"

namespace Tindrel::Networking {

// The hub's handler lists; each is emptied again with the program's statics.

decltype(NetworkEventManager::OnPlayerKilled) NetworkEventManager::OnPlayerKilled;
// The arguments are the group, the list and the expression that restores it. Clear empties the
// list in place and the object itself stays, so references to the list remain valid across a
// reset.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnPlayerKilled,
                          NetworkEventManager::OnPlayerKilled.Clear());
// The type is taken from the declaration in the class by decltype, so a change to an event's
// parameters is made in the header alone and this line follows.
decltype(NetworkEventManager::OnDirectionalFireInput) NetworkEventManager::OnDirectionalFireInput;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnDirectionalFireInput,
                          NetworkEventManager::OnDirectionalFireInput.Clear());
// Separate from OnDirectionalFireInput above: a handler on one list is not called when the other
// is raised.
decltype(NetworkEventManager::OnFireDown) NetworkEventManager::OnFireDown;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnFireDown,
                          NetworkEventManager::OnFireDown.Clear());
// The start and the end of an effect have a list each. An object that subscribes to both must also
// be removed from both, since removal from one leaves its handler in the other.
decltype(NetworkEventManager::OnStatusEffect) NetworkEventManager::OnStatusEffect;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnStatusEffect,
                          NetworkEventManager::OnStatusEffect.Clear());
decltype(NetworkEventManager::OnStatusEffectEnded) NetworkEventManager::OnStatusEffectEnded;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnStatusEffectEnded,
                          NetworkEventManager::OnStatusEffectEnded.Clear());
decltype(NetworkEventManager::OnDirectionalCooldownChanged)
    NetworkEventManager::OnDirectionalCooldownChanged;
// The member is named twice, once as the list to register and once in the expression that clears
// it. Both must be the same list; with a wrong name in the second place, this one would keep its
// handlers through a reset.
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnDirectionalCooldownChanged,
                          NetworkEventManager::OnDirectionalCooldownChanged.Clear());
// Local and remote shots go through two lists, so a handler that wants every shot must be added to
// this one and to OnRemoteFiredLocally.
decltype(NetworkEventManager::OnPlayerFiredLocally) NetworkEventManager::OnPlayerFiredLocally;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnPlayerFiredLocally,
                          NetworkEventManager::OnPlayerFiredLocally.Clear());
decltype(NetworkEventManager::OnRemoteFiredLocally) NetworkEventManager::OnRemoteFiredLocally;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRemoteFiredLocally,
                          NetworkEventManager::OnRemoteFiredLocally.Clear());
// Forms a pair with OnShipLeftLocalFiringRange below; nothing here ties the two together, so a
// subscriber that tracks ships in range needs both.
decltype(NetworkEventManager::OnShipInLocalFiringRange)
    NetworkEventManager::OnShipInLocalFiringRange;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnShipInLocalFiringRange,
                          NetworkEventManager::OnShipInLocalFiringRange.Clear());
decltype(NetworkEventManager::OnShipLeftLocalFiringRange)
    NetworkEventManager::OnShipLeftLocalFiringRange;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnShipLeftLocalFiringRange,
                          NetworkEventManager::OnShipLeftLocalFiringRange.Clear());
decltype(NetworkEventManager::OnRequestDamageData) NetworkEventManager::OnRequestDamageData;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestDamageData,
                          NetworkEventManager::OnRequestDamageData.Clear());
// Not to be confused with OnServerDropPickup further down, which is a list of its own with its own
// handlers.
decltype(NetworkEventManager::OnRequestSpawnPickup) NetworkEventManager::OnRequestSpawnPickup;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestSpawnPickup,
                          NetworkEventManager::OnRequestSpawnPickup.Clear());
// OnRemovePickup further down sounds alike but is another list; raising one does not reach the
// handlers of the other.
decltype(NetworkEventManager::OnDespawnPickup) NetworkEventManager::OnDespawnPickup;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnDespawnPickup,
                          NetworkEventManager::OnDespawnPickup.Clear());
decltype(NetworkEventManager::OnSpecialClicked) NetworkEventManager::OnSpecialClicked;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnSpecialClicked,
                          NetworkEventManager::OnSpecialClicked.Clear());
// Clicked, activated, deactivated and updated are four independent lists. The order in which they
// fire is up to the code that raises them; nothing here enforces it.
decltype(NetworkEventManager::OnSpecialActivated) NetworkEventManager::OnSpecialActivated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnSpecialActivated,
                          NetworkEventManager::OnSpecialActivated.Clear());
decltype(NetworkEventManager::OnSpecialDeactivated) NetworkEventManager::OnSpecialDeactivated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnSpecialDeactivated,
                          NetworkEventManager::OnSpecialDeactivated.Clear());
decltype(NetworkEventManager::OnSpecialUpdated) NetworkEventManager::OnSpecialUpdated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnSpecialUpdated,
                          NetworkEventManager::OnSpecialUpdated.Clear());
decltype(NetworkEventManager::OnRemoveNetworkScore) NetworkEventManager::OnRemoveNetworkScore;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRemoveNetworkScore,
                          NetworkEventManager::OnRemoveNetworkScore.Clear());
// Differs by one letter from OnRequestNetworkScores near the end. They are two lists, so a slip in
// the name still compiles wherever the handler fits both.
decltype(NetworkEventManager::OnRequestNetworkScore) NetworkEventManager::OnRequestNetworkScore;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestNetworkScore,
                          NetworkEventManager::OnRequestNetworkScore.Clear());
decltype(NetworkEventManager::OnRequestFinishPositions)
    NetworkEventManager::OnRequestFinishPositions;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestFinishPositions,
                          NetworkEventManager::OnRequestFinishPositions.Clear());
// The request above and this list are not linked here: raising OnRequestFinishPositions does not
// by itself raise this one.
decltype(NetworkEventManager::OnSetFinishPositions) NetworkEventManager::OnSetFinishPositions;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnSetFinishPositions,
                          NetworkEventManager::OnSetFinishPositions.Clear());
decltype(NetworkEventManager::OnRequestPlayerFinishers)
    NetworkEventManager::OnRequestPlayerFinishers;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestPlayerFinishers,
                          NetworkEventManager::OnRequestPlayerFinishers.Clear());
// As with the shots, local and remote damage are apart: a handler added only here hears nothing of
// OnPlayerDamagedRemotely.
decltype(NetworkEventManager::OnPlayerDamagedLocally) NetworkEventManager::OnPlayerDamagedLocally;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnPlayerDamagedLocally,
                          NetworkEventManager::OnPlayerDamagedLocally.Clear());
decltype(NetworkEventManager::OnPlayerDamagedRemotely) NetworkEventManager::OnPlayerDamagedRemotely;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnPlayerDamagedRemotely,
                          NetworkEventManager::OnPlayerDamagedRemotely.Clear());
decltype(NetworkEventManager::OnAddNetworkScore) NetworkEventManager::OnAddNetworkScore;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnAddNetworkScore,
                          NetworkEventManager::OnAddNetworkScore.Clear());
decltype(NetworkEventManager::OnNetworkMatchTimeLeftUpdated)
    NetworkEventManager::OnNetworkMatchTimeLeftUpdated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkMatchTimeLeftUpdated,
                          NetworkEventManager::OnNetworkMatchTimeLeftUpdated.Clear());
// The countdown to a restart has its own list, so handlers of OnNetworkMatchTimeLeftUpdated are
// not called for it.
decltype(NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated)
    NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated,
                          NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated.Clear());
// Leaving the match and losing a ship are separate events: OnNetworkPlayerDestroyed below has
// other handlers, and raising one does not raise the other.
decltype(NetworkEventManager::OnNetworkPlayerLeft) NetworkEventManager::OnNetworkPlayerLeft;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkPlayerLeft,
                          NetworkEventManager::OnNetworkPlayerLeft.Clear());
decltype(NetworkEventManager::OnRemovePickup) NetworkEventManager::OnRemovePickup;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRemovePickup,
                          NetworkEventManager::OnRemovePickup.Clear());
decltype(NetworkEventManager::OnServerDropPickup) NetworkEventManager::OnServerDropPickup;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnServerDropPickup,
                          NetworkEventManager::OnServerDropPickup.Clear());
decltype(NetworkEventManager::OnStartFinishAnimation) NetworkEventManager::OnStartFinishAnimation;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnStartFinishAnimation,
                          NetworkEventManager::OnStartFinishAnimation.Clear());
decltype(NetworkEventManager::OnNetworkPlayerRequestRespawn)
    NetworkEventManager::OnNetworkPlayerRequestRespawn;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkPlayerRequestRespawn,
                          NetworkEventManager::OnNetworkPlayerRequestRespawn.Clear());
// Distinct from OnNetworkPlayerRequestRespawn above, so a handler on the request is not told here
// that a ship has spawned.
decltype(NetworkEventManager::OnNetworkPlayerSpawned) NetworkEventManager::OnNetworkPlayerSpawned;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkPlayerSpawned,
                          NetworkEventManager::OnNetworkPlayerSpawned.Clear());
decltype(NetworkEventManager::OnNetworkPlayerDestroyed)
    NetworkEventManager::OnNetworkPlayerDestroyed;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnNetworkPlayerDestroyed,
                          NetworkEventManager::OnNetworkPlayerDestroyed.Clear());
decltype(NetworkEventManager::OnRequestNetworkScores) NetworkEventManager::OnRequestNetworkScores;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestNetworkScores,
                          NetworkEventManager::OnRequestNetworkScores.Clear());
// An event added to the class needs the same two parts as this one. Without the definition, code
// that uses the list fails to link; without the reset, it builds but keeps its old handlers when
// the other lists are emptied.
decltype(NetworkEventManager::OnRequestPlayerByNetworkID)
    NetworkEventManager::OnRequestPlayerByNetworkID;
SALTREIGN_RESET_STATIC_IN(Events, NetworkEventManager::OnRequestPlayerByNetworkID,
                          NetworkEventManager::OnRequestPlayerByNetworkID.Clear());

}  // namespace Tindrel::Networking
