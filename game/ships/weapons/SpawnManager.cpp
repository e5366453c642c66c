/*
 * Connects the event hub to the two named pools, so that weapons and ships can ask for copies
 * without knowing a pool. Requests go through Projectiles() or Ships(), which look the pool up
 * again while the stored reference is empty. Without a pool, spawn requests answer null and
 * returns do nothing, so callers must check what they get.
 */
#include "game/ships/weapons/SpawnManager.h"

#include "game/foundation/events/EventManager.h"
#include "game/ships/weapons/SpawnPool.h"

void SpawnManager::OnEnable() {
    EventManager::OnRequestSpawnProjectile.Add(
        this, &SpawnManager::EventManager_OnRequestSpawnProjectile);
    EventManager::OnDespawnProjectile.Add(this, &SpawnManager::EventManager_OnDespawnProjectile);
    EventManager::OnRequestEnemy.Add(this, &SpawnManager::EventManager_OnRequestEnemy);
    EventManager::OnShipRecycle.Add(this, &SpawnManager::EventManager_OnShipRecycle);
}

void SpawnManager::OnDisable() {
    EventManager::OnRequestSpawnProjectile.Remove(
        this, &SpawnManager::EventManager_OnRequestSpawnProjectile);
    EventManager::OnDespawnProjectile.Remove(this, &SpawnManager::EventManager_OnDespawnProjectile);
    EventManager::OnRequestEnemy.Remove(this, &SpawnManager::EventManager_OnRequestEnemy);
    EventManager::OnShipRecycle.Remove(this, &SpawnManager::EventManager_OnShipRecycle);
}

void SpawnManager::Start() {
    projectilePool = SpawnPool::Find("Projectiles");
    ShipsPool = SpawnPool::Find("Ships");
}

SpawnPool* SpawnManager::Projectiles() {
    if (!projectilePool) projectilePool = SpawnPool::Find("Projectiles");
    return projectilePool.Get();
}

SpawnPool* SpawnManager::Ships() {
    if (!ShipsPool) ShipsPool = SpawnPool::Find("Ships");
    return ShipsPool.Get();
}

engine::Transform* SpawnManager::EventManager_OnRequestSpawnProjectile(
    engine::Transform* projectile) {
    SpawnPool* pool = Projectiles();
    return pool ? pool->Spawn(projectile) : nullptr;
}

void SpawnManager::EventManager_OnDespawnProjectile(engine::Transform* projectile) {
    SpawnPool* pool = Projectiles();
    // Projectiles that this pool didn't hand out, or has already taken back, are ignored.
    if (pool && pool->IsSpawned(projectile)) pool->Despawn(projectile);
}

engine::GameObject* SpawnManager::EventManager_OnRequestEnemy(engine::GameObject* enemy) {
    SpawnPool* pool = Ships();
    // The pool works on transforms, hence the conversion both ways; a missing pool, template or
    // copy gives null.
    engine::Transform* ship = pool && enemy ? pool->Spawn(enemy->transform()) : nullptr;
    return ship ? ship->gameObject() : nullptr;
}

void SpawnManager::EventManager_OnShipRecycle(engine::Transform* ship) {
    if (!ship) return;
    SpawnPool* pool = Ships();
    if (!pool) return;
    // Takes the ship out of whatever parent it had. Despawn then moves it under the pool; a ship
    // the pool doesn't list as spawned stays under this manager.
    ship->SetParent(transform());
    pool->Despawn(ship);
}
