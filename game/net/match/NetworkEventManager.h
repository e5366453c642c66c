#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/net/match/LocalPlayerMessage.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/NetworkPickup.h"
#include "game/net/match/NetworkScores.h"

namespace engine {
class Transform;
}

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The match's event hub: the match controller, the match ships, the firing cones, input and
// pickups, the match screens and the match handlers each raise or answer a named event and never
// hold one another. Every event is a slot that is safe to subscribe to from any thread; a raise
// calls the listeners of the moment it starts, in subscription order, and does nothing when
// nobody listens (a request then gives nothing and its callback is never called). The two
// damage-prediction channels reach only the one ship registered under the addressed player id.
class NetworkEventManager {
public:
    NetworkEventManager() = delete;

    using ScoresCallback = std::function<void(std::vector<NetworkScores>&)>;
    using ScoreCallback = std::function<void(NetworkScores)>;
    using ShipCallback = std::function<void(NetworkPlayerShip*)>;
    using DamageCallback = std::function<void(std::vector<AreaDamageData>)>;
    using PositionsCallback = std::function<void(std::vector<engine::Transform*>)>;
    using FinishersCallback = std::function<void(std::vector<std::string>)>;

    // Ships and their guns.
    static EventSlot<GenericDoubleDelegate<std::string, std::string>> OnPlayerKilled;
    static EventSlot<GenericDelegate<int>> OnDirectionalFireInput;
    static EventSlot<GenericDelegate<int>> OnFireDown;
    static EventSlot<GenericTripleDelegate<bool, StatusEffectType, float>> OnStatusEffect;
    static EventSlot<GenericDelegate<StatusEffectType>> OnStatusEffectEnded;
    static EventSlot<GenericTripleDelegate<int, float, float>> OnDirectionalCooldownChanged;
    static EventSlot<GenericTripleDelegate<int, std::int64_t, int>> OnPlayerFiredLocally;
    static EventSlot<GenericQuadrupleDelegate<int, std::int64_t, int, NetworkPlayerShip*>>
        OnRemoteFiredLocally;
    static EventSlot<GenericDoubleDelegate<NetworkPlayerShip*, int>> OnShipInLocalFiringRange;
    static EventSlot<GenericDoubleDelegate<NetworkPlayerShip*, int>> OnShipLeftLocalFiringRange;
    static EventSlot<GenericDoubleDelegate<DamageCallback, int>> OnRequestDamageData;
    // Pickups: the scene's pool answers a spawn with a pooled instance.
    static EventSlot<ReturnDelegate<engine::Transform*>> OnRequestSpawnPickup;
    static EventSlot<GenericDelegate<engine::Transform*>> OnDespawnPickup;
    // Special powers.
    static EventSlot<GenericDelegate<SpecialAbility>> OnSpecialClicked;
    static EventSlot<GenericDoubleDelegate<SpecialAbility, int>> OnSpecialActivated;
    static EventSlot<GenericDelegate<SpecialAbility>> OnSpecialDeactivated;
    static EventSlot<GenericDoubleDelegate<SpecialAbility, float>> OnSpecialUpdated;
    // Scores and the end of a match.
    static EventSlot<GenericDelegate<std::string>> OnRemoveNetworkScore;
    static EventSlot<GenericDoubleDelegate<std::string, ScoreCallback>> OnRequestNetworkScore;
    static EventSlot<GenericDelegate<PositionsCallback>> OnRequestFinishPositions;
    static EventSlot<Event> OnSetFinishPositions;
    static EventSlot<GenericDelegate<FinishersCallback>> OnRequestPlayerFinishers;
    // The damage predicted for one ship, addressed by its owner's player id.
    static LocalPlayerMessage<NetworkFireEvent> OnPlayerDamagedLocally;
    static LocalPlayerMessage<NetworkFireEvent> OnPlayerDamagedRemotely;

    // Raised by the handlers.
    static EventSlot<GenericDelegate<NetworkScores>> OnAddNetworkScore;
    static EventSlot<GenericDelegate<int>> OnNetworkMatchTimeLeftUpdated;
    static EventSlot<GenericDelegate<int>> OnNetworkMatchRestartTimeLeftUpdated;
    static EventSlot<GenericDoubleDelegate<std::string, NetworkPlayerShip*>> OnNetworkPlayerLeft;
    static EventSlot<GenericDelegate<int>> OnRemovePickup;
    static EventSlot<GenericTripleDelegate<int, PickupType, engine::Vector3>> OnServerDropPickup;
    static EventSlot<Event> OnStartFinishAnimation;

    // Answered by the handlers.
    static EventSlot<Event> OnNetworkPlayerRequestRespawn;
    static EventSlot<GenericDelegate<engine::Transform*>> OnNetworkPlayerSpawned;
    static EventSlot<GenericDelegate<engine::Transform*>> OnNetworkPlayerDestroyed;
    static EventSlot<GenericDoubleDelegate<ScoresCallback, bool>> OnRequestNetworkScores;
    static EventSlot<GenericDoubleDelegate<std::string, ShipCallback>> OnRequestPlayerByNetworkID;

    static void AddNetworkScore(const NetworkScores& score) { OnAddNetworkScore.Raise(score); }
    static void NetworkMatchTimeLeftUpdated(int time) { OnNetworkMatchTimeLeftUpdated.Raise(time); }
    static void NetworkMatchRestartTimeLeftUpdated(int time) {
        OnNetworkMatchRestartTimeLeftUpdated.Raise(time);
    }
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
    static void NetworkPlayerDestroyed(engine::Transform* ship) {
        OnNetworkPlayerDestroyed.Raise(ship);
    }
    static void RequestNetworkScores(const ScoresCallback& callback, bool clearCache) {
        OnRequestNetworkScores.Raise(callback, clearCache);
    }
    static void RequestPlayerByNetworkID(const std::string& id, const ShipCallback& callback) {
        OnRequestPlayerByNetworkID.Raise(id, callback);
    }

    static void PlayerKilled(const std::string& victim, const std::string& source) {
        OnPlayerKilled.Raise(victim, source);
    }
    static void DirectionalFireInput(int dir) { OnDirectionalFireInput.Raise(dir); }
    static void FireDown(int dir) { OnFireDown.Raise(dir); }
    static void StatusEffect(bool localPlayer, StatusEffectType type, float time) {
        OnStatusEffect.Raise(localPlayer, type, time);
    }
    static void StatusEffectEnded(StatusEffectType type) { OnStatusEffectEnded.Raise(type); }
    static void DirectionalCooldownChanged(int dir, float time, float remaining) {
        OnDirectionalCooldownChanged.Raise(dir, time, remaining);
    }
    static void PlayerFiredLocally(int dir, std::int64_t timestamp, int gunCount) {
        OnPlayerFiredLocally.Raise(dir, timestamp, gunCount);
    }
    static void RemoteFiredLocally(int dir, std::int64_t timestamp, int gunCount,
                                   NetworkPlayerShip* player) {
        OnRemoteFiredLocally.Raise(dir, timestamp, gunCount, player);
    }
    static void ShipInLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
        OnShipInLocalFiringRange.Raise(enemy, dir);
    }
    static void ShipLeftLocalFiringRange(NetworkPlayerShip* enemy, int dir) {
        OnShipLeftLocalFiringRange.Raise(enemy, dir);
    }
    static void RequestDamageData(const DamageCallback& callback, int dir) {
        OnRequestDamageData.Raise(callback, dir);
    }
    // The pooled instance of the pickup template; none when nobody listens.
    static engine::Transform* RequestSpawnPickup(engine::Transform* pickup) {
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
    static void RequestNetworkScore(const std::string& playerID, const ScoreCallback& callback) {
        OnRequestNetworkScore.Raise(playerID, callback);
    }
    static void RequestFinishPositions(const PositionsCallback& callback) {
        OnRequestFinishPositions.Raise(callback);
    }
    static void SetFinishPositions() { OnSetFinishPositions.Raise(); }
    static void RequestPlayerFinishers(const FinishersCallback& callback) {
        OnRequestPlayerFinishers.Raise(callback);
    }
    static void PlayerDamagedLocally(const std::string& id, const NetworkFireEvent& fireEvent) {
        OnPlayerDamagedLocally.Broadcast(id, fireEvent);
    }
    static void PlayerDamagedRemotely(const std::string& id, const NetworkFireEvent& fireEvent) {
        OnPlayerDamagedRemotely.Broadcast(id, fireEvent);
    }
};

}  // namespace Tindrel::Networking
