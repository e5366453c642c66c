#pragma once

#include "engine/core/Vector3.h"
#include "game/ships/weapons/Projectile.h"

// The ballistic mortar shot: its weapon moves it along a path; it goes back to the pool near
// the path's end. It deals full damage within 0.015 s of launch, falling to half at 0.02 s.
class PathShell : public Projectile {
public:
    engine::Vector3 startpos;
    float startTime = 0.0f;
    float startRotationInertia = 0.0f;
    engine::Vector3 EndPostion;  // set by the weapon that launches it

    void SetProjectile(engine::Transform* start, engine::Vector3 target, engine::Vector3 inertia_,
                       float dam, ::ProjectileType type_, engine::Transform* projectileOwner,
                       std::function<void(engine::Vector3)> callback,
                       engine::Vector3 customStart) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
    void OnHit(const engine::Collision& collision) override;
};
