/*
 * Creates the ship as a child of the spawner, announces it while it is still attached and only
 * then detaches it. Without an instance nothing is announced and playerSpawned stays as it was.
 */
#include "game/ships/core/PlayerSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/Ship.h"

void PlayerSpawner::Start() {
    engine::GameObject* instance = engine::Object::Instantiate(
        PlayerTemplate, transform()->position(), transform()->rotation(), transform());
    if (!instance) return;
    playerObject = instance;
    playerSpawned = true;
    EventManager::RegisterPlayer(instance->transform());
    instance->transform()->SetParent(nullptr);
    if (useShipOverride) {
        // Applied after the announcement, so a handler running during it sees the speed before the
        // override.
        if (Ship* ship = instance->GetComponent<Ship>()) ship->Speed = Speed;
    }
}
