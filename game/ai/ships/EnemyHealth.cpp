/*
 * Extends Health with a crew refill and a kill announcement; SetKill takes the damage path instead
 * of calling Death itself.
 */
#include "game/ai/ships/EnemyHealth.h"

#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

void EnemyHealth::ResetHealth() {
    Health::ResetHealth();
    currentCrew = 50.0f;
}

void EnemyHealth::SetKill() {
    TakeDamagePerc(1.0f, ProjectileType::Cannonball, engine::Vector3(), transform(), nullptr);
}

void EnemyHealth::Death() {
    Health::Death();
    EventManager::EnemyKilled(transform());
}
