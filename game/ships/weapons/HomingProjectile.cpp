/*
 * Flies a pooled shot in two phases: a climb driven by tweens, then steering towards a target.
 * SetProjectile starts the climb and asks the event hub for a target, AirComplete opens the
 * steering in Update, and FixedUpdate turns heading and Speed into body velocity. Search picks a
 * replacement target or ends the flight through SelfDestruct, which resets the state of the flight
 * before the base class finishes the job.
 */
#include "game/ships/weapons/HomingProjectile.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/Health.h"

void HomingProjectile::Awake() {
    Projectile::Awake();
    rbody = GetComponent<engine::Rigidbody>();
}

// Records the speed the flight starts from. SelfDestruct puts Speed back to this value, so a
// reused shot does not take the raised speed of its last flight as its new start speed.
void HomingProjectile::OnEnable() {
    Projectile::OnEnable();
    startSpeed = Speed;
}

void HomingProjectile::SetProjectile(engine::Transform* start, engine::Vector3 target_,
                                     engine::Vector3 inertia_, float dam, ::ProjectileType type_,
                                     engine::Transform* projectileOwner,
                                     std::function<void(engine::Vector3)> callback,
                                     engine::Vector3 customStart) {
    Projectile::SetProjectile(start, target_, inertia_, dam, type_, projectileOwner,
                              std::move(callback), customStart);
    const engine::Vector3 climb =
        (start ? start->position() : _transform->position()) + engine::Vector3(24.0f, 24.0f, 0.0f);
    _transform->LookAt(climb);
    // A move left from an earlier flight of this pooled object would otherwise pull it along
    // during the new climb.
    tween.Kill();
    tween = engine::tween::Move(_transform, climb, 1.0f)
                .SetEase(engine::tween::Ease::Linear)
                .OnComplete([this] {
                    // The second move takes over the same handle, so the Kill in SelfDestruct
                    // stops whichever move is running. From a start at the origin the shot reaches
                    // (24, 24, 0) after 1 s and (124, 124, 0) after 2.2 s.
                    tween =
                        engine::tween::Move(_transform, engine::Vector3(100.0f, 100.0f, 0.0f), 1.2f)
                            .SetRelative()
                            .SetEase(engine::tween::Ease::Linear)
                            .OnComplete([this] { AirComplete(); });
                });
    EventManager::RequestTarget([this](engine::Transform* t) { SetTarget(t); });
    airComplete = false;
}

void HomingProjectile::AirComplete() {
    if (!target) EventManager::RequestTarget([this](engine::Transform* t) { SetTarget(t); });
    if (!target) Search();
    airComplete = true;
}

// Takes the first active enemy found, not the nearest, and passes over the current target, which
// is the dead one when Update calls. If nothing is found, SelfDestruct clears target, and Update
// tests that right after the call.
void HomingProjectile::Search() {
    const engine::Transform* current = target.Raw();
    for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        if (!enemy->activeInHierarchy()) continue;
        if (current && enemy->transform() == current) continue;
        SetTarget(enemy->transform());
        return;
    }
    SelfDestruct();
}

void HomingProjectile::SetTarget(engine::Transform* t) {
    target = t;
    if (!t) return;
    targetHealth = t->GetComponent<Health>();
    targetRotation = engine::Quaternion::LookRotation(t->position() - _transform->position());
}

void HomingProjectile::FixedUpdate() {
    if (target && rbody) rbody->SetVelocity(_transform->forward() * Speed);
}

void HomingProjectile::Update() {
    if (!target || !airComplete) return;
    if (targetHealth && !targetHealth->IsAlive()) {
        Search();
        if (!target) return;
    }
    const float dt = engine::Time::deltaTime();
    // Speed grows by 10 units per second each second: from 20 it reaches its limit of 40 after 2
    // s.
    Speed = engine::Mathf::MoveTowards(Speed, 2.0f * startSpeed, 10.0f * dt);
    targetRotation = engine::Quaternion::LookRotation(target->position() - _transform->position());
    // The Slerp fraction applies to the remaining angle: with RotationSpeed 5 and a 0.02 s frame a
    // tenth of it is closed, so the turn eases off as the shot lines up.
    _transform->SetRotation(
        engine::Quaternion::Slerp(_transform->rotation(), targetRotation, dt * RotationSpeed));
}

void HomingProjectile::SelfDestruct() {
    target = nullptr;
    targetHealth = nullptr;
    if (rbody) {
        rbody->SetVelocity(engine::Vector3());
        rbody->SetAngularVelocity(engine::Vector3());
    }
    targetRotation = engine::Quaternion::Identity();
    Speed = startSpeed;
    tween.Kill();
    Projectile::SelfDestruct();
}

void HomingProjectile::RemapReferences(const engine::CloneMap& map) {
    rbody = map.Remap(rbody);
}
