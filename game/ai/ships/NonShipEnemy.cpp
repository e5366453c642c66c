/*
 * Ties the object's enemy registration in EventManager to its active state.
 */
#include "game/ai/ships/NonShipEnemy.h"

#include "game/foundation/events/EventManager.h"

void NonShipEnemy::OnEnable() {
    EventManager::RegisterEnemy(transform());
}

void NonShipEnemy::OnDisable() {
    EventManager::EnemyRemoved(transform());
}
