/*
 * Calls Ship::Start directly, registers as an ally, then spawns the hull by its type's name, or by
 * its number if it has no name.
 */
#include "game/ai/ships/AllyShip.h"

#include "game/foundation/events/EventManager.h"

void AllyShip::Start() {
    Ship::Start();
    EventManager::RegisterAlly(transform());
    const auto id = engine::serial::EnumName(ShipType);
    SpawnShip(id ? std::string(*id) : std::to_string(static_cast<int>(ShipType)));
}

void AllyShip::SetShipLayer(engine::GameObject* instance) {
    SetHullLayer(instance, "Ally", -1, false);
}
