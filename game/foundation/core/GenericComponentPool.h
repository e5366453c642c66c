#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace Quorvale::Tools {

// A simple two-list pool of components: `spawnAmount` inactive copies of a template made when
// the component is created, handed out (still inactive) and taken back. Derive from it with the
// component class the copies are used through.
template <class T>
class GenericComponentPool : public engine::Behaviour {
public:
    struct PoolObject {
        engine::GameObject* SceneObject = nullptr;
        T* Component = nullptr;
    };

    engine::Template pooledObjectPrefab;
    int spawnAmount = 0;

    // The first available copy, moved to the active list; nullptr when none is available.
    virtual std::shared_ptr<PoolObject> RequestObjectFromPool() {
        if (availableCount == 0) return nullptr;
        if (availableCount < 0) {
            engine::Log::Error("availableCount should never be negative!");
            return nullptr;
        }
        std::shared_ptr<PoolObject> entry = availablePool.front();
        availablePool.erase(availablePool.begin());
        activePool.push_back(entry);
        --availableCount;
        ++activeCount;
        return entry;
    }

    // Takes back a copy that was handed out; refuses (with an error line) one that was not.
    virtual void ReturnObjectToPool(engine::GameObject* poolObject) {
        auto it = std::find_if(activePool.begin(), activePool.end(),
                               [&](const auto& e) { return e->SceneObject == poolObject; });
        if (it == activePool.end()) {
            engine::Log::Error("Could not find returned pool object in active pool.");
            return;
        }
        std::shared_ptr<PoolObject> entry = *it;
        availablePool.push_back(entry);
        entry->SceneObject->SetActive(false);
        activePool.erase(it);
        ++availableCount;
        --activeCount;
    }

    int AvailableCount() const { return availableCount; }
    int ActiveCount() const { return activeCount; }

protected:
    void Awake() override {
        availablePool.reserve(static_cast<std::size_t>(std::max(spawnAmount, 0)));
        activePool.reserve(static_cast<std::size_t>(std::max(spawnAmount, 0)));
        for (int i = 0; i < spawnAmount; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(pooledObjectPrefab);
            if (!copy) continue;
            auto entry = std::make_shared<PoolObject>();
            entry->SceneObject = copy;
            entry->Component = copy->GetComponent<T>();
            availablePool.push_back(entry);
            copy->SetActive(false);
        }
        availableCount = static_cast<int>(availablePool.size());
        activeCount = 0;
    }

    std::vector<std::shared_ptr<PoolObject>> availablePool;
    std::vector<std::shared_ptr<PoolObject>> activePool;
    int availableCount = 0;
    int activeCount = 0;
};

}  // namespace Quorvale::Tools
