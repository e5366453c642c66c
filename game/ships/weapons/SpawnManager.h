#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SpawnPool;

// The battle scene's front of its spawn pools: answers the event hub's spawn and despawn
// requests for projectiles and effects (pool "Projectiles") and for ships (pool "Ships") while
// enabled. A pool missing at start is looked up again by every request.
class SpawnManager : public engine::Behaviour {
public:
    engine::Ref<SpawnPool> projectilePool;
    engine::Ref<SpawnPool> ShipsPool;

    engine::Transform* EventManager_OnRequestSpawnProjectile(engine::Transform* projectile);
    void EventManager_OnDespawnProjectile(engine::Transform* projectile);
    engine::GameObject* EventManager_OnRequestEnemy(engine::GameObject* enemy);
    void EventManager_OnShipRecycle(engine::Transform* ship);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    SpawnPool* Projectiles();
    SpawnPool* Ships();
};
