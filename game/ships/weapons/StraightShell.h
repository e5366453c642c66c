#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/ships/weapons/Projectile.h"

// The ordinary cannon shot: flies along its nose at a speed that eases from CompleteSpeed to
// half of it over 5 s, plus the firing ship's motion; the nose sinks 2.5 degrees per second.
// It deals no damage in the first 0.015 s after launch, full damage from 0.02 s.
class StraightShell : public Projectile {
public:
    float CompleteSpeed = 25.0f;  // units per second
    engine::Ref<engine::Rigidbody> rbody;
    engine::tween::TweenHandle tween;
    engine::Vector3 startpos;
    float speed = 0.0f;
    float startTime = 0.0f;  // game time of SetProjectile
    float startRotationInertia = 0.0f;
    float falloffDistance = 500.0f;  // squared; read by the multiplayer shell

    void SetProjectile(engine::Transform* start, engine::Vector3 target, engine::Vector3 inertia_,
                       float dam, ::ProjectileType type_, engine::Transform* projectileOwner,
                       std::function<void(engine::Vector3)> callback,
                       engine::Vector3 customStart) override;
    virtual void FallOff(float sqrDistance);
    // The end of a tween: kills the speed tween and self-destructs.
    void Complete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnHit(const engine::Collision& collision) override;
};
