/*
 * Reuses copies of templates instead of creating one per request. Every pool enters a shared list
 * on Awake, where Find looks it up by name. Spawn moves a copy from the template's idle list to
 * the spawned table, and Despawn moves it back.
 */
#include "game/ships/weapons/SpawnPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace {

std::vector<engine::Ref<SpawnPool>>& Pools() {
    static std::vector<engine::Ref<SpawnPool>> pools;
    SALTREIGN_RESET_LOCAL(pools, pools.clear());
    return pools;
}

}  // namespace

SpawnPool* SpawnPool::Find(std::string_view name) {
    for (const auto& pool : Pools()) {
        // Skips pools that no longer exist; if two share a name, the one registered first is
        // returned.
        if (pool && pool->poolName == name) return pool.Get();
    }
    return nullptr;
}

void SpawnPool::Awake() {
    std::erase_if(Pools(), [](const engine::Ref<SpawnPool>& p) { return !p; });
    Pools().push_back(this);
}

void SpawnPool::OnDestroy() {
    std::erase_if(Pools(),
                  [this](const engine::Ref<SpawnPool>& p) { return !p || p.Raw() == this; });
}

engine::Transform* SpawnPool::Spawn(engine::Transform* prefab) {
    if (!prefab) return nullptr;
    return Spawn(prefab, prefab->position(), prefab->rotation());
}

engine::Transform* SpawnPool::Spawn(engine::Transform* prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation) {
    if (!prefab) return nullptr;
    engine::Transform* instance = nullptr;
    auto& idle = idle_[prefab];
    // An idle copy may have been destroyed meanwhile; its reference yields null and the loop takes
    // the next, newest first.
    while (!idle.empty() && !instance) {
        instance = idle.back().Get();
        idle.pop_back();
    }
    if (!instance) {
        engine::GameObject* copy =
            engine::Object::Instantiate(prefab->gameObject(), transform(), false);
        if (!copy) return nullptr;
        copy->SetName(prefab->name());
        instance = copy->transform();
    }
    instance->SetPositionAndRotation(position, rotation);
    // Placed and recorded before activation, so code run on enable in a reused copy sees the new
    // position and may already despawn it.
    spawned_[instance] = Copy{instance, prefab};
    instance->gameObject()->SetActive(true);
    return instance;
}

void SpawnPool::Despawn(engine::Transform* instance) {
    auto it = spawned_.find(instance);
    // A second Despawn of the same copy stops here, which keeps it from entering the idle list
    // twice and being handed out to two users.
    if (it == spawned_.end() || !it->second.instance) return;
    // Read before the erase, which makes the iterator invalid.
    const engine::Transform* prefab = it->second.prefab;
    spawned_.erase(it);
    instance->gameObject()->SetActive(false);
    if (instance->parent() != transform()) instance->SetParent(transform(), false);
    idle_[prefab].push_back(instance);
}

bool SpawnPool::IsSpawned(const engine::Transform* instance) const {
    if (!instance) return false;
    auto it = spawned_.find(instance);
    return it != spawned_.end() && it->second.instance;
}
