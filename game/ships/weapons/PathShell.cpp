/*
 * Adapts the pooled shot to a path driven from outside: Update ends the flight near EndPostion,
 * and OnHit scales the damage by the time since SetProjectile.
 */
#include "game/ships/weapons/PathShell.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

void PathShell::SetProjectile(engine::Transform* start, engine::Vector3 target,
                              engine::Vector3 inertia_, float dam, ::ProjectileType type_,
                              engine::Transform* projectileOwner,
                              std::function<void(engine::Vector3)> callback,
                              engine::Vector3 customStart) {
    Projectile::SetProjectile(start, target, inertia_, dam, type_, projectileOwner,
                              std::move(callback), customStart);
    startpos = customStart == engine::Vector3() && start ? start->position() : customStart;
    startTime = engine::Time::time();
    startRotationInertia = 20.0f;
}

void PathShell::Update() {
    // Compares squared lengths, so 35 means about 5.9 units from the end.
    if ((transform()->position() - EndPostion).SqrMagnitude() < 35.0f) SelfDestruct();
}

void PathShell::OnHit(const engine::Collision& collision) {
    const float since = engine::Time::time() - startTime - 0.015f;
    // A hit 0.0175 s after launch gives since = 0.0025 and a factor of 0.75. The scaling must
    // precede the base call, which hands damage on.
    damage *= 1.0f - 0.5f * engine::Mathf::Clamp01(std::max(since, 0.0f) / 0.005f);
    Projectile::OnHit(collision);
}
