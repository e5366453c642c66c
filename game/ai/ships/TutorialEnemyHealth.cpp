/*
 * Hands the hit on to EnemyHealth::TakeDamage with its values unchanged, except that the collider
 * becomes null.
 */
#include "game/ai/ships/TutorialEnemyHealth.h"

void TutorialEnemyHealth::TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                                     engine::Transform* damageGiver,
                                     engine::Collider* /*collider*/) {
    EnemyHealth::TakeDamage(amount, type, hitLocation, damageGiver, nullptr);
}
