/*
 * Passes a hit on to Health with its amount replaced by 1 and the rest unchanged, and announces a
 * death only after Health has handled it.
 */
#include "game/ai/ships/AllyHealth.h"

#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

void AllyHealth::TakeDamage(float /*amount*/, ProjectileType type, engine::Vector3 hitLocation,
                            engine::Transform* damageGiver, engine::Collider* collider) {
    Health::TakeDamage(1.0f, type, hitLocation, damageGiver, collider);
}

void AllyHealth::Death() {
    Health::Death();
    EventManager::AllyKilled(transform());
}
