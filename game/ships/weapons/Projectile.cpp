/*
 * Carries a pooled shot from launch to its return. Enabling the object arms a timed SelfDestruct,
 * SetProjectile fills in the shot's data, and a collision runs OnHit, which deals damage, plays
 * effects and ends the flight. Both endings pass through SelfDestruct, which cancels the timer,
 * gives the shot back through the hub and parks it far below the scene.
 */
#include "game/ships/weapons/Projectile.h"

#include "engine/core/Messages.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/damage/Health.h"

namespace {
constexpr float kParkedHeight = -1000.0f;
}

void Projectile::Awake() {
    // Invoke finds its target by this name, so the registration must exist before the timer fires.
    // DoSelfDestruct calls the virtual SelfDestruct, so a derived override runs on timeout too.
    engine::Messages::Register<Projectile>("SelfDestruct", &Projectile::DoSelfDestruct);
    _transform = transform();
    right = engine::Vector3(1.0f, 0.0f, 0.0f);
    zero = engine::Vector3();
}

void Projectile::OnEnable() {
    // Runs again whenever a reused copy is activated, which gives each flight a full time limit.
    Invoke("SelfDestruct", selfDestructTime);
    // A shot taken from the pool starts its flight without the trail of its last one.
    for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>()) {
        trail->Clear();
    }
}

void Projectile::SetProjectile(engine::Transform* start, engine::Vector3 /*target*/,
                               engine::Vector3 inertia_, float dam, ::ProjectileType type_,
                               engine::Transform* projectileOwner,
                               std::function<void(engine::Vector3)> callback,
                               engine::Vector3 /*customStart*/) {
    ProjectileOwner = projectileOwner;
    damage = dam;
    inertia = inertia_;
    type = type_;
    onHitEnemyCallback = std::move(callback);
    // Without a muzzle there is no firing ship: FiredByPlayer becomes false, and the self-hit test
    // in OnHit can't match, since it compares a non-null object with null.
    shipOrigin = start ? start->root() : nullptr;
    _firedByObject = shipOrigin ? shipOrigin->gameObject() : nullptr;
    FiredByPlayer = shipOrigin && shipOrigin->CompareTag("Player");
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
    OnHit(collision);
}

void Projectile::OnHit(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    // The shot is not ended here, so it flies on with its timer still running.
    if (!other) return;
    if (other == _firedByObject) return;  // flies on through its own ship's root
    // The nearest owner wins: a part with its own Health takes the hit itself, and the root is
    // asked next. The parent search covers a Health that sits between the two.
    Health* health = other->GetComponent<Health>();
    if (!health) health = other->transform()->root()->GetComponent<Health>();
    if (!health) health = other->GetComponentInParent<Health>();
    if (health) {
        HealthDoDamage(collision, *health);
        if (HitFX) PlayFX(HitFX.Get());
        if (HitClip) providers::Provider<IScreens>::Get().PlayHitSound(HitClip);
    } else {
        if (DestroyFX) PlayFX(DestroyFX.Get());
        if (DestroyClip) providers::Provider<IScreens>::Get().PlayDestroySound(DestroyClip);
    }
    // Must come last, because the damage report and the effects read the position that
    // SelfDestruct changes.
    SelfDestruct();
}

void Projectile::HealthDoDamage(const engine::Collision& collision, Health& health) {
    // The hit is reported where the shot is in the world, not where it sits in its pool.
    health.TakeDamage(damage, type, _transform->position(), ProjectileOwner, collision.collider);
    health.lastAttacker = shipOrigin;
    // The callback needs a contact point, so a collision without contacts deals its damage but
    // makes no call.
    if (onHitEnemyCallback && !collision.contacts.empty()) {
        onHitEnemyCallback(collision.contacts.front().point);
    }
}

void Projectile::PlayFX(engine::Transform* effectTemplate) {
    engine::Transform* effect = EventManager::RequestSpawnProjectile(effectTemplate);
    if (!effect) return;
    // The pool places a copy where its template stands, so the effect has to be moved to the shot.
    effect->SetPosition(_transform->position());
    effect->SetLocalRotation(effectTemplate->localRotation());
}

void Projectile::SelfDestruct() {
    // A timer left pending could cut short the next flight of this copy: with 10 s set, a hit at 2
    // s and reuse at 5 s, it would fire after only 5 s of the new flight.
    CancelInvoke("SelfDestruct");
    EventManager::DespawnProjectile(_transform);
    const engine::Vector3 p = _transform->position();
    _transform->SetPosition(engine::Vector3(p.x, kParkedHeight, p.z));
}
