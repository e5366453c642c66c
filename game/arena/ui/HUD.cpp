/*
 * Gives spawned ships a status display and removes the other players' nameplates when their ship
 * is destroyed or they leave. `statuses` links a ship's transform to its display: the spawn
 * handler fills it, and the destroy and visibility handlers look ships up in it. The local player
 * uses the existing LocalStatus, others a copy of NameplateTemplate. The events are subscribed
 * only while the HUD is enabled.
 */
#include "game/arena/ui/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {

using NEM = NetworkEventManager;

void HUD::OnEnable() {
    NEM::OnNetworkPlayerSpawned.Add(this, &HUD::OnNetworkPlayerSpawned);
    NEM::OnNetworkPlayerDestroyed.Add(this, &HUD::OnNetworkPlayerDestroyed);
    NEM::OnNetworkPlayerLeft.Add(this, &HUD::OnNetworkPlayerLeft);
    EventManager::OnShipBecameVisible.Add(this, &HUD::OnShipBecameVisible);
    EventManager::OnShipBecameInvisible.Add(this, &HUD::OnShipBecameInvisible);
}

void HUD::OnDisable() {
    NEM::OnNetworkPlayerSpawned.Remove(this, &HUD::OnNetworkPlayerSpawned);
    NEM::OnNetworkPlayerDestroyed.Remove(this, &HUD::OnNetworkPlayerDestroyed);
    NEM::OnNetworkPlayerLeft.Remove(this, &HUD::OnNetworkPlayerLeft);
    EventManager::OnShipBecameVisible.Remove(this, &HUD::OnShipBecameVisible);
    EventManager::OnShipBecameInvisible.Remove(this, &HUD::OnShipBecameInvisible);
}

void HUD::OnNetworkPlayerSpawned(engine::Transform* ship) {
    auto* controller = ship ? ship->GetComponent<NetworkPlayerShip>() : nullptr;
    // A ship that already has a display is passed over, so a repeated spawn event makes no second
    // plate.
    if (!controller || statuses.count(ship)) return;
    NetworkPlayerStatus* status = nullptr;
    if (controller->IsMaster()) {
        status = LocalStatus.Get();
    } else if (NameplateTemplate.IsValid()) {
        engine::GameObject* plate =
            engine::Object::Instantiate(NameplateTemplate, transform(), true);
        if (plate) {
            plate->transform()->SetPosition({0, 0, 0});
            plate->transform()->SetLocalScale({1, 1, 1});
            status = plate->GetComponent<NetworkPlayerStatus>();
        }
    }
    if (!status) return;
    const std::string id = controller->GetPlayerID();
    engine::Ref<NetworkPlayerStatus> plate(status);
    // The callback holds a Ref and tests it, not the raw pointer, in case the plate is gone when
    // the score arrives.
    NEM::RequestNetworkScore(id, [plate](NetworkScores score) {
        if (NetworkPlayerStatus* shown = plate.Get()) shown->UpdateScore(score);
    });
    statuses[ship] = plate;
    status->Initialize(ship, controller->IsMaster(), id);
}

void HUD::OnNetworkPlayerDestroyed(engine::Transform* ship) {
    auto it = statuses.find(ship);
    // The local display is not a copy made here, so it is neither destroyed nor dropped from
    // `statuses`.
    if (it == statuses.end() || it->second.Get() == LocalStatus.Get()) return;
    if (NetworkPlayerStatus* plate = it->second.Get()) engine::Object::Destroy(plate->gameObject());
    statuses.erase(it);
}

void HUD::OnNetworkPlayerLeft(const std::string&, NetworkPlayerShip* ship) {
    // A nameplate already removed by the destroyed event is no longer in the map, and the call
    // then does nothing.
    if (ship) OnNetworkPlayerDestroyed(ship->transform());
}

void HUD::OnShipBecameVisible(engine::Transform* ship) {
    // A lookup with find adds no entry for a ship without a display.
    if (auto it = statuses.find(ship); it != statuses.end() && it->second)
        it->second->OnTargetVisibilityChanged(true);
}

void HUD::OnShipBecameInvisible(engine::Transform* ship) {
    if (auto it = statuses.find(ship); it != statuses.end() && it->second)
        it->second->OnTargetVisibilityChanged(false);
}

}  // namespace Tindrel::Networking
