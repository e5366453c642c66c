#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ships/api/ProjectileType.h"

namespace engine {
class AudioClip;
class Collision;
}  // namespace engine
class Health;

// A pooled shot. A weapon group places it at a muzzle and calls SetProjectile; on its first
// contact with anything but the firing ship's root object it hands one hit to the Health of
// what it hit (on the object, its root or its parents), shows its hit or destruction effect
// and goes back to the pool. An unexploded shot goes back after selfDestructTime seconds of
// game time. Hit locations and effect positions are world positions.
class Projectile : public engine::Behaviour {
public:
    ::ProjectileType type = ::ProjectileType::None;
    float damage = 0.0f;
    engine::Vector3 inertia;         // the firing ship's motion, added to the flight
    float selfDestructTime = 10.0f;  // seconds of game time
    std::function<void(engine::Vector3)> onHitEnemyCallback;
    engine::Ref<engine::Transform> HitFX;      // effect template root: hit on a health
    engine::Ref<engine::Transform> DestroyFX;  // effect template root: hit on anything else
    std::shared_ptr<engine::AudioClip> HitClip;
    std::shared_ptr<engine::AudioClip> DestroyClip;
    engine::Ref<engine::Transform> shipOrigin;  // root of the muzzle: the firing ship
    bool FiredByPlayer = false;
    engine::Ref<engine::Transform> ProjectileOwner;      // the damage giver
    const engine::GameObject* _firedByObject = nullptr;  // identity only, for the self-hit test

    virtual void SetProjectile(engine::Transform* start, engine::Vector3 target,
                               engine::Vector3 inertia_, float dam, ::ProjectileType type_,
                               engine::Transform* projectileOwner,
                               std::function<void(engine::Vector3)> callback,
                               engine::Vector3 customStart);
    virtual void HealthDoDamage(const engine::Collision& collision, Health& health);
    virtual void PlayFX(engine::Transform* effectTemplate);
    virtual void SelfDestruct();
    void DoSelfDestruct() { SelfDestruct(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The base contact rule (self-hit test, health, effects, back to the pool).
    virtual void OnHit(const engine::Collision& collision);

    engine::Transform* _transform = nullptr;
    engine::Vector3 right;
    engine::Vector3 zero;
};
