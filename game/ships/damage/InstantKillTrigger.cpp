/*
 * Resolves each entering collider to its root, so a ship's child colliders all damage the same
 * Health.
 */
#include "game/ships/damage/InstantKillTrigger.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ships/damage/Health.h"

void InstantKillTrigger::OnTriggerEnter(engine::Collider& other) {
    Health* health = other.transform()->root()->GetComponent<Health>();
    if (health) health->Damage(damage);
}
