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

void TutorialEnemyHealth::TakeDamage(float amount, ProjectileType type,
                                     engine::Vector3 hitLocation, engine::Transform* damageGiver,
                                     engine::Collider* /*collider*/) {
    EnemyHealth::TakeDamage(amount, type, hitLocation, damageGiver, nullptr);
}

void AllyHealth::TakeDamage(float /*amount*/, ProjectileType type, engine::Vector3 hitLocation,
                            engine::Transform* damageGiver, engine::Collider* collider) {
    Health::TakeDamage(1.0f, type, hitLocation, damageGiver, collider);
}

void AllyHealth::Death() {
    Health::Death();
    EventManager::AllyKilled(transform());
}

void CompanionHealth::Death() {
    EventManager::CompanionKilled(transform());
    Health::Death();
}
