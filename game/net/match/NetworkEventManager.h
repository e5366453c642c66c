/*
 * Gives the match code one set of static slots and thin static functions that raise them, so a
 * caller needs only this header and not the classes that listen. Control takes one of three paths:
 * a plain notice goes to the slot's listeners, a question travels with a callback through which
 * the answer comes back, and a pickup spawn returns its answer directly. Listeners subscribe on
 * the slot itself, as NetworkFiringCone does in Awake, and have to remove themselves before they
 * are destroyed. The slots are state shared by the whole program, not by one match object, which
 * is why they are tied to a reset.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/net/match/LocalPlayerMessage.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/NetworkPickup.h"
#include "game/net/match/NetworkScores.h"

namespace engine {
class Transform;
}

namespace Tindrel::Networking {

// Ships cross the hub only as pointers, so this declaration is enough and code that just raises
// events does not pull in the ship's header. A listener that calls into the ship has to include
// that header itself.
class NetworkPlayerShip;

// The match's event hub: the match controller, the match ships, the firing cones, input and
// pickups, the match screens and the match handlers each raise or answer a named event and never
// hold one another. Every event is a slot that is safe to subscribe to from any thread; a raise
// calls the listeners of the moment it starts, in subscription order, and does nothing when
// nobody listens (a request then gives nothing and its callback is never called). The two
// damage-prediction channels reach only the one ship registered under the addressed player id.
class NetworkEventManager {
public:
    // No instance can be made: slots and functions are all static, so there is one hub and nothing
    // to pass around or own.
    NetworkEventManager() = delete;

    using ScoresCallback = std::function<void(std::vector<NetworkScores>&)>;
    using ScoreCallback = std::function<void(NetworkScores)>;
    using ShipCallback = std::function<void(NetworkPlayerShip*)>;
    using DamageCallback = std::function<void(std::vector<AreaDamageData>)>;
    using PositionsCallback = std::function<void(std::vector<engine::Transform*>)>;
    using FinishersCallback = std::function<void(std::vector<std::string>)>;

    // Ships and their guns.
    SALTREIGN_HUB_SLOT(OnPlayerKilled, GenericDoubleDelegate<std::string, std::string>)
    SALTREIGN_HUB_SLOT(OnDirectionalFireInput, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnFireDown, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnStatusEffect, GenericTripleDelegate<bool, StatusEffectType, float>)
    SALTREIGN_HUB_SLOT(OnStatusEffectEnded, GenericDelegate<StatusEffectType>)
    SALTREIGN_HUB_SLOT(OnDirectionalCooldownChanged, GenericTripleDelegate<int, float, float>)
    SALTREIGN_HUB_SLOT(OnPlayerFiredLocally, GenericTripleDelegate<int, std::int64_t, int>)
    SALTREIGN_HUB_SLOT(OnRemoteFiredLocally,
                       GenericQuadrupleDelegate<int, std::int64_t, int, NetworkPlayerShip*>)
    SALTREIGN_HUB_SLOT(OnShipInLocalFiringRange, GenericDoubleDelegate<NetworkPlayerShip*, int>)
    SALTREIGN_HUB_SLOT(OnShipLeftLocalFiringRange, GenericDoubleDelegate<NetworkPlayerShip*, int>)
    SALTREIGN_HUB_SLOT(OnRequestDamageData, GenericDoubleDelegate<DamageCallback, int>)
    // Pickups: the scene's pool answers a spawn with a pooled instance.
    SALTREIGN_HUB_SLOT(OnRequestSpawnPickup, ReturnDelegate<engine::Transform*>)
    SALTREIGN_HUB_SLOT(OnDespawnPickup, GenericDelegate<engine::Transform*>)
    // Special powers.
    SALTREIGN_HUB_SLOT(OnSpecialClicked, GenericDelegate<SpecialAbility>)
    SALTREIGN_HUB_SLOT(OnSpecialActivated, GenericDoubleDelegate<SpecialAbility, int>)
    SALTREIGN_HUB_SLOT(OnSpecialDeactivated, GenericDelegate<SpecialAbility>)
    SALTREIGN_HUB_SLOT(OnSpecialUpdated, GenericDoubleDelegate<SpecialAbility, float>)
    // Scores and the end of a match.
    SALTREIGN_HUB_SLOT(OnRemoveNetworkScore, GenericDelegate<std::string>)
    SALTREIGN_HUB_SLOT(OnRequestNetworkScore, GenericDoubleDelegate<std::string, ScoreCallback>)
    SALTREIGN_HUB_SLOT(OnRequestFinishPositions, GenericDelegate<PositionsCallback>)
    SALTREIGN_HUB_SLOT(OnSetFinishPositions, Event)
    SALTREIGN_HUB_SLOT(OnRequestPlayerFinishers, GenericDelegate<FinishersCallback>)
    // The damage predicted for one ship, addressed by its owner's player id.
    static inline LocalPlayerMessage<NetworkFireEvent> OnPlayerDamagedLocally;
    // This channel is not declared through the slot macro, so its reset is written out by hand. A
    // new addressed channel needs the same line, or ships registered on it would outlast a reset
    // of the Events group.
    SALTREIGN_RESET_MEMBER_IN(Events, OnPlayerDamagedLocally, OnPlayerDamagedLocally.Clear());
    static inline LocalPlayerMessage<NetworkFireEvent> OnPlayerDamagedRemotely;
    SALTREIGN_RESET_MEMBER_IN(Events, OnPlayerDamagedRemotely, OnPlayerDamagedRemotely.Clear());

    // Raised by the handlers.
    SALTREIGN_HUB_SLOT(OnAddNetworkScore, GenericDelegate<NetworkScores>)
    SALTREIGN_HUB_SLOT(OnNetworkMatchTimeLeftUpdated, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnNetworkMatchRestartTimeLeftUpdated, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnNetworkPlayerLeft, GenericDoubleDelegate<std::string, NetworkPlayerShip*>)
    SALTREIGN_HUB_SLOT(OnRemovePickup, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnServerDropPickup, GenericTripleDelegate<int, PickupType, engine::Vector3>)
    SALTREIGN_HUB_SLOT(OnStartFinishAnimation, Event)

    // Answered by the handlers.
    SALTREIGN_HUB_SLOT(OnNetworkPlayerRequestRespawn, Event)
    SALTREIGN_HUB_SLOT(OnNetworkPlayerSpawned, GenericDelegate<engine::Transform*>)
    SALTREIGN_HUB_SLOT(OnNetworkPlayerDestroyed, GenericDelegate<engine::Transform*>)
    SALTREIGN_HUB_SLOT(OnRequestNetworkScores, GenericDoubleDelegate<ScoresCallback, bool>)
    SALTREIGN_HUB_SLOT(OnRequestPlayerByNetworkID, GenericDoubleDelegate<std::string, ShipCallback>)

    static void AddNetworkScore(const NetworkScores& score) { OnAddNetworkScore.Raise(score); }
    // The match countdown and the restart countdown are separate events of the same shape; a
    // listener on one never hears the other.
    static void NetworkMatchTimeLeftUpdated(int time) { OnNetworkMatchTimeLeftUpdated.Raise(time); }
    static void NetworkMatchRestartTimeLeftUpdated(int time) {
        OnNetworkMatchRestartTimeLeftUpdated.Raise(time);
    }
    // The id travels beside the pointer because listeners keep their records by id:
    // NetworkFiringCone erases its entry by the id and only hands the pointer on.
    static void NetworkPlayerLeft(const std::string& id, NetworkPlayerShip* player) {
        OnNetworkPlayerLeft.Raise(id, player);
    }
    static void RemovePickup(int id) { OnRemovePickup.Raise(id); }
    static void ServerDropPickup(int id, PickupType type, engine::Vector3 pos) {
        OnServerDropPickup.Raise(id, type, pos);
    }
    static void StartFinishAnimation() { OnStartFinishAnimation.Raise(); }
    static void NetworkPlayerRequestRespawn() { OnNetworkPlayerRequestRespawn.Raise(); }
    static void NetworkPlayerSpawned(engine::Transform* ship) {
        OnNetworkPlayerSpawned.Raise(ship);
    }
    // Raise this while the ship can still be queried: NetworkFiringCone reads the
    // NetworkPlayerShip component and its player id from the transform, and ignores the event when
    // the transform or the component is missing.
    static void NetworkPlayerDestroyed(engine::Transform* ship) {
        OnNetworkPlayerDestroyed.Raise(ship);
    }
    // The callback gets the list by non-const reference, so changes it makes reach the answering
    // side's vector. Copy the list to keep it; the reference is good only during the call.
    static void RequestNetworkScores(const ScoresCallback& callback, bool clearCache) {
        OnRequestNetworkScores.Raise(callback, clearCache);
    }
    // The ship arrives only through the callback. Code after this call must not assume that it
    // ran, and the pointer it receives is not owned by the asker.
    static void RequestPlayerByNetworkID(const std::string& id, const ShipCallback& callback) {
        OnRequestPlayerByNetworkID.Raise(id, callback);
    }

    // Both arguments are strings, victim first and source second, so swapping them still compiles
    // and would credit the kill the wrong way round.
    static void PlayerKilled(const std::string& victim, const std::string& source) {
        OnPlayerKilled.Raise(victim, source);
    }
    static void DirectionalFireInput(int dir) { OnDirectionalFireInput.Raise(dir); }
    static void FireDown(int dir) { OnFireDown.Raise(dir); }
    static void StatusEffect(bool localPlayer, StatusEffectType type, float time) {
        OnStatusEffect.Raise(localPlayer, type, time);
    }
    // Carries only the type, unlike StatusEffect, so a listener that must know whether the local
    // player was meant has to remember that from the start event.
    static void StatusEffectEnded(StatusEffectType type) { OnStatusEffectEnded.Raise(type); }
    // Two floats in a fixed order, the time and then what remains of it; the compiler will not
    // catch a swap.
    static void DirectionalCooldownChanged(int dir, float time, float remaining) {
        OnDirectionalCooldownChanged.Raise(dir, time, remaining);
    }
    // The timestamp stays 64-bit here, as the broadside stamp in NetworkFireable does; passing it
    // through an int would cut it.
    static void PlayerFiredLocally(int dir, std::int64_t timestamp, int gunCount) {
        OnPlayerFiredLocally.Raise(dir, timestamp, gunCount);
    }
    // Same data as PlayerFiredLocally plus the ship that fired, which listeners need because a
    // remote shot can come from more than one ship.
    static void RemoteFiredLocally(int dir, std::int64_t timestamp, int gunCount,
                                   NetworkPlayerShip* player) {
        OnRemoteFiredLocally.Raise(dir, timestamp, gunCount, player);
    }
    // NetworkFiringCone raises this when a ship's first collider enters a volume, not for each
    // collider, with 1 or 3 as the side.
    static void ShipInLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
        OnShipInLocalFiringRange.Raise(enemy, dir);
    }
    // Counterpart of ShipInLocalFiringRange, raised when the last collider leaves or the ship is
    // destroyed or leaves the match. In that last case the pointer is the one given to
    // NetworkPlayerLeft, passed on unchecked.
    static void ShipLeftLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
        OnShipLeftLocalFiringRange.Raise(enemy, dir);
    }
    // NetworkFiringCone asks this in every fixed step while its cone is showing, with 1 for the
    // right side and 3 for the left, so an answer should stay cheap. The callback comes first
    // here, while the requests by player id put the id first.
    static void RequestDamageData(const DamageCallback& callback, int dir) {
        OnRequestDamageData.Raise(callback, dir);
    }
    // The pooled instance of the pickup template; none when nobody listens.
    static engine::Transform* RequestSpawnPickup(engine::Transform* pickup) {
        // The first argument is the fallback returned when nobody answers, the second is what
        // listeners receive. Both are pointers, so their order matters, and callers have to be
        // ready for null.
        return OnRequestSpawnPickup.Request<engine::Transform*>(nullptr, pickup);
    }
    static void DespawnPickup(engine::Transform* projectile) { OnDespawnPickup.Raise(projectile); }
    static void SpecialClicked(SpecialAbility type) { OnSpecialClicked.Raise(type); }
    static void SpecialActivated(SpecialAbility type, int cooldown) {
        OnSpecialActivated.Raise(type, cooldown);
    }
    static void SpecialDeactivated(SpecialAbility type) { OnSpecialDeactivated.Raise(type); }
    static void SpecialUpdated(SpecialAbility type, float amount) {
        OnSpecialUpdated.Raise(type, amount);
    }
    static void RemoveNetworkScore(const std::string& playerID) {
        OnRemoveNetworkScore.Raise(playerID);
    }
    // Unlike RequestNetworkScores, the callback gets its score by value, so it may keep or change
    // it without touching the answering side.
    static void RequestNetworkScore(const std::string& playerID, const ScoreCallback& callback) {
        OnRequestNetworkScore.Raise(playerID, callback);
    }
    // The vector belongs to the callback, but the transforms in it are plain pointers to scene
    // objects and are not kept alive by it.
    static void RequestFinishPositions(const PositionsCallback& callback) {
        OnRequestFinishPositions.Raise(callback);
    }
    // Carries no data: a listener that wants the places themselves has to ask through
    // RequestFinishPositions.
    static void SetFinishPositions() { OnSetFinishPositions.Raise(); }
    static void RequestPlayerFinishers(const FinishersCallback& callback) {
        OnRequestPlayerFinishers.Raise(callback);
    }
    // Here the id selects the receiver. In PlayerKilled or RemoveNetworkScore an id is only data
    // that all listeners get and must compare for themselves.
    static void PlayerDamagedLocally(const std::string& id, const NetworkFireEvent& fireEvent) {
        OnPlayerDamagedLocally.Broadcast(id, fireEvent);
    }
    // A channel of its own: a ship registered for local predictions hears nothing from this one
    // unless it registers here too.
    static void PlayerDamagedRemotely(const std::string& id, const NetworkFireEvent& fireEvent) {
        OnPlayerDamagedRemotely.Broadcast(id, fireEvent);
    }
};

}  // namespace Tindrel::Networking
