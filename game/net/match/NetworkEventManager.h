#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/net/match/NetworkPickup.h"
#include "game/net/match/NetworkScores.h"

namespace engine {
class Transform;
}

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The match's event hub, in the least form the match handlers need: the raisers they call and
// the events they answer (the rest comes with the match spine: the match event hub, the match
// messages, the match controller). Every event is a slot that is safe to subscribe to from any
// thread.
class NetworkEventManager {
public:
    NetworkEventManager() = delete;

    using ScoresCallback = std::function<void(std::vector<NetworkScores>&)>;
    using ShipCallback = std::function<void(NetworkPlayerShip*)>;

    // Raised by the handlers.
    static inline EventSlot<GenericDelegate<NetworkScores>> OnAddNetworkScore;
    static inline EventSlot<GenericDelegate<int>> OnNetworkMatchTimeLeftUpdated;
    static inline EventSlot<GenericDelegate<int>> OnNetworkMatchRestartTimeLeftUpdated;
    static inline EventSlot<GenericDoubleDelegate<std::string, NetworkPlayerShip*>>
        OnNetworkPlayerLeft;
    static inline EventSlot<GenericDelegate<int>> OnRemovePickup;
    static inline EventSlot<GenericTripleDelegate<int, PickupType, engine::Vector3>>
        OnServerDropPickup;
    static inline EventSlot<Event> OnStartFinishAnimation;

    // Answered by the handlers.
    static inline EventSlot<Event> OnNetworkPlayerRequestRespawn;
    static inline EventSlot<GenericDelegate<engine::Transform*>> OnNetworkPlayerSpawned;
    static inline EventSlot<GenericDelegate<engine::Transform*>> OnNetworkPlayerDestroyed;
    static inline EventSlot<GenericDoubleDelegate<ScoresCallback, bool>> OnRequestNetworkScores;
    static inline EventSlot<GenericDoubleDelegate<std::string, ShipCallback>>
        OnRequestPlayerByNetworkID;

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

    static void ResetForTests() {
        OnAddNetworkScore.Clear();
        OnNetworkMatchTimeLeftUpdated.Clear();
        OnNetworkMatchRestartTimeLeftUpdated.Clear();
        OnNetworkPlayerLeft.Clear();
        OnRemovePickup.Clear();
        OnServerDropPickup.Clear();
        OnStartFinishAnimation.Clear();
        OnNetworkPlayerRequestRespawn.Clear();
        OnNetworkPlayerSpawned.Clear();
        OnNetworkPlayerDestroyed.Clear();
        OnRequestNetworkScores.Clear();
        OnRequestPlayerByNetworkID.Clear();
    }
};

}  // namespace Tindrel::Networking
