#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/ships/weapons/Projectile.h"

class Health;

// A homing shot: it climbs away from its muzzle in two moves, then flies at the current target
// (asked of the event hub), speeding up to twice its start speed and turning towards it. When
// its target dies it takes another enemy; with none left it goes back to the pool.
//
// Enemies are the scene's active objects tagged "Enemy" until the AI ships give theirs.
class HomingProjectile : public Projectile {
public:
    engine::tween::TweenHandle tween;
    float Speed = 0.0f;          // flight speed, units per second
    float Acceleration = 0.0f;   // not used
    float RotationSpeed = 0.0f;  // turn rate factor
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Transform> target;
    engine::Ref<Health> targetHealth;
    float startSpeed = 0.0f;
    engine::Quaternion targetRotation;
    bool airComplete = false;

    void SetProjectile(engine::Transform* start, engine::Vector3 target_, engine::Vector3 inertia_,
                       float dam, ::ProjectileType type_, engine::Transform* projectileOwner,
                       std::function<void(engine::Vector3)> callback,
                       engine::Vector3 customStart) override;
    void SetTarget(engine::Transform* t);
    void SelfDestruct() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void AirComplete();
    void Search();
};
