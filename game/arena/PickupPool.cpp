/*
 * Serves the match hub's pickup requests by passing them to the SpawnPool on the same object,
 * which is looked up anew for each request, so a missing pool yields null or does nothing.
 */
#include "game/arena/PickupPool.h"

#include "engine/core/GameObject.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/ships/weapons/SpawnPool.h"

namespace Tindrel::Networking {

void PickupPool::OnEnable() {
    NetworkEventManager::OnRequestSpawnPickup.Add(this, &PickupPool::Spawn);
    NetworkEventManager::OnDespawnPickup.Add(this, &PickupPool::Despawn);
}

void PickupPool::OnDisable() {
    NetworkEventManager::OnRequestSpawnPickup.RemoveAll(this);
    NetworkEventManager::OnDespawnPickup.RemoveAll(this);
}

engine::Transform* PickupPool::Spawn(engine::Transform* pickup) {
    auto* pool = GetComponent<SpawnPool>();
    return pool && pickup ? pool->Spawn(pickup) : nullptr;
}

void PickupPool::Despawn(engine::Transform* pickup) {
    auto* pool = GetComponent<SpawnPool>();
    // The IsSpawned check makes a repeated request, or one for an object this pool has not
    // spawned, do nothing.
    if (pool && pickup && pool->IsSpawned(pickup)) pool->Despawn(pickup);
}

}  // namespace Tindrel::Networking
