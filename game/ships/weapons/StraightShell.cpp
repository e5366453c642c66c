/*
 * Flies a shell whose velocity is rewritten in every physics step from its nose direction, its
 * eased speed and the inherited inertia, so the path is bent by turning the transform. OnEnable
 * readies a copy for another flight, SetProjectile aims it and starts the slowdown, and OnDisable
 * ends the slowdown.
 */
#include "game/ships/weapons/StraightShell.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

void StraightShell::Awake() {
    Projectile::Awake();
    speed = CompleteSpeed;
    rbody = GetComponent<engine::Rigidbody>();
}

void StraightShell::OnEnable() {
    Projectile::OnEnable();
    // A copy switched on again still has the motion of its last flight.
    if (rbody) {
        rbody->SetVelocity(engine::Vector3());
        rbody->SetAngularVelocity(engine::Vector3());
    }
    speed = CompleteSpeed;
}

void StraightShell::OnDisable() {
    tween.Kill();
}

void StraightShell::SetProjectile(engine::Transform* start, engine::Vector3 target,
                                  engine::Vector3 inertia_, float dam, ::ProjectileType type_,
                                  engine::Transform* projectileOwner,
                                  std::function<void(engine::Vector3)> callback,
                                  engine::Vector3 customStart) {
    Projectile::SetProjectile(start, target, inertia_, dam, type_, projectileOwner,
                              std::move(callback), customStart);
    // A zero customStart counts as not given and start's position is taken; without a start it
    // stays zero.
    startpos = customStart == engine::Vector3() && start ? start->position() : customStart;
    tween.Kill();
    _transform->LookAt(target);
    // The tween starts from the current speed: 25 falls to 12.5 over 5 s.
    tween =
        engine::tween::Tweens::To<float>([this] { return speed; }, [this](float v) { speed = v; },
                                         CompleteSpeed * 0.5f, 5.0f)
            .SetTarget(this);
    startTime = engine::Time::time();
    startRotationInertia = 20.0f;
}

void StraightShell::FixedUpdate() {
    // FallOff turns the nose afterwards, so the turn reaches the velocity one step later.
    if (rbody) rbody->SetVelocity(_transform->forward() * speed + inertia);
    FallOff((startpos - _transform->position()).SqrMagnitude());
}

void StraightShell::FallOff(float /*sqrDistance*/) {
    _transform->Rotate(right, 2.5f * engine::Time::deltaTime());
    // A turn this small is within what the physics takes for an unmoved pose, and the step
    // would put the old one back: the body is given the turned pose itself.
    if (rbody) rbody->MoveRotation(_transform->rotation());
}

void StraightShell::OnHit(const engine::Collision& collision) {
    const float since = engine::Time::time() - startTime - 0.015f;
    // A hit 0.0175 s after launch gives since = 0.0025 and so half the damage, scaled before the
    // base handler runs.
    damage *= engine::Mathf::Clamp01(std::max(since, 0.0f) / 0.005f);
    Projectile::OnHit(collision);
}

void StraightShell::Complete() {
    tween.Kill();
    SelfDestruct();
}

void StraightShell::RemapReferences(const engine::CloneMap& map) {
    rbody = map.Remap(rbody);
}
