/*
 * Plays an area strike as a timed sequence: Fire stores the values, Flight animates the ring and
 * schedules Impact, and Impact launches the show shells, deals the damage and deactivates the
 * object. The object's own position is the centre for both shells and damage and is read at
 * impact, so moving the strike in flight also moves where it lands. The stored values outlive the
 * strike, which lets FireAgain repeat it.
 */
#include "game/ships/weapons/Mortar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/ProjectileData.h"
#include "game/ships/core/BoundsBox.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Projectile.h"
#include "game/ships/weapons/TemplateRoots.h"

using engine::Vector3;

namespace {
constexpr int kShowShells = 10;
}

void Mortar::Awake() {
    if (MortarTarget) MortarTargetTransform = MortarTarget->transform();
    if (MortarObj) {
        MortarTransform = MortarObj->transform();
        MortarObj->SetActive(false);
    }
}

// Undoes what the last flight left behind: Impact hides the ring, and the tweens leave it at scale
// 3 with the end colour.
void Mortar::OnEnable() {
    if (engine::SpriteRenderer* sprite = TargetSprite()) {
        sprite->SetColor(TargetCircleColor.Evaluate(0.0f));
    }
    if (MortarTargetTransform) MortarTargetTransform->SetLocalScale(Vector3::One());
    if (MortarTarget) MortarTarget->SetActive(true);
    if (MortarObj) MortarObj->SetActive(false);
    if (SplashEffect) SplashEffect->Stop();
    if (HitEffect) HitEffect->Stop();
}

// Keeps the sprite once it is found. While there is no ring or no sprite the result is null and
// the next call looks again, so callers must test it.
engine::SpriteRenderer* Mortar::TargetSprite() {
    if (!_mortarTargetSprite && MortarTarget) {
        _mortarTargetSprite = MortarTarget->GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    return _mortarTargetSprite.Get();
}

void Mortar::Fire(engine::LayerMask layer, float damage, engine::Transform* target, float flyTime,
                  float area) {
    HitLayer = layer;
    if (target) transform()->SetPosition(target->position());
    _damage = damage;
    engine::Log::Info("Max Damage: " + engine::TextFormat::ToString(damage));
    AreaDamageRange = area;
    ETA = flyTime;
    Flight();
}

void Mortar::FireAgain() {
    Flight();
}

void Mortar::FireTest() {
    // With no layer in the mask DamageTargets skips every Health, so this shows the effects
    // without hurting anything.
    Fire(engine::LayerMask(0), 1.0f, nullptr, 4.0f, 20.0f);
}

void Mortar::UpdatePosition(Vector3 point) {
    transform()->SetPosition(point);
}

void Mortar::UpdateTarget(engine::Transform* target) {
    if (target) transform()->SetPosition(target->position());
}

void Mortar::SetReachableColor(bool canReach) {
    if (engine::SpriteRenderer* sprite = TargetSprite()) {
        // A running flight overwrites this colour on its next tween step.
        sprite->SetColor(TargetCircleColor.Evaluate(canReach ? 0.0f : 1.0f));
    }
}

void Mortar::Flight() {
    // Activation comes first so that OnEnable has reset the ring before the tweens start from it.
    gameObject()->SetActive(true);
    if (MortarTarget) MortarTarget->SetActive(true);
    if (!MortarTargetTransform && MortarTarget) MortarTargetTransform = MortarTarget->transform();
    if (!MortarTargetTransform) {
        // Without a ring the strike still lands after its flight.
        engine::tween::Tweens::DelayedCall(ETA, [this] { Impact(); }).SetTarget(this);
        return;
    }
    MortarTargetTransform->SetLocalScale(Vector3::One());
    engine::tween::Tweens::Float(0.0f, 1.0f, ETA,
                                 [this](float t) {
                                     if (engine::SpriteRenderer* sprite = TargetSprite()) {
                                         sprite->SetColor(TargetCircleColor.Evaluate(t));
                                     }
                                 })
        .SetUpdate(true)
        .SetTarget(this);
    // Impact hangs on the scale tween alone; the colour tween has no completion step, so one
    // flight does not land twice.
    engine::tween::Scale(MortarTargetTransform.Get(), 3.0f, ETA).SetUpdate(true).OnComplete([this] {
        Impact();
    });
}

void Mortar::Impact() {
    if (MortarTarget) MortarTarget->SetActive(false);
    LaunchShowShells();
    DamageTargets();
    gameObject()->SetActive(false);
}

// Purely visual. If the database, the shell data or the template root is missing it returns early,
// and Impact still goes on to deal the damage.
void Mortar::LaunchShowShells() {
    Database* db = Database::Instance();
    ProjectileData* data = db ? db->GetProjectile(ProjectileType::MortarBall) : nullptr;
    engine::Transform* shellRoot = data ? TemplateRoot(data->Shell()) : nullptr;
    if (!shellRoot) return;
    engine::Transform* self = transform();
    const Vector3 at = self->position();
    for (int k = 0; k < kShowShells; ++k) {
        engine::Transform* instance = EventManager::RequestSpawnProjectile(shellRoot);
        Projectile* shell = instance ? instance->GetComponent<Projectile>() : nullptr;
        if (!shell) continue;
        const engine::Vector2 disc = engine::Random::insideUnitCircle();
        // A random point in the unit circle is stretched to the radius: with centre (100, 0, 50),
        // radius 30 and disc (0.5, -0.2) the shell falls at (115, -10, 44).
        const Vector3 ground(at.x + disc.x * AreaDamageRange, -10.0f,
                             at.z + disc.y * AreaDamageRange);
        // Start heights are staggered from 90 for the first shell to 270 for the tenth, so they
        // come down one after another, straight above their ground points.
        const Vector3 start(ground.x, -10.0f + 100.0f + 20.0f * static_cast<float>(k), ground.z);
        instance->SetPosition(start);
        // The callback holds its own reference rather than this, as the shells land after Impact
        // has finished and should not depend on the Mortar still being there.
        engine::Ref<engine::ParticleSystem> splash = SplashEffect;
        // Damage is 0 because DamageTargets deals the strike's whole damage.
        shell->SetProjectile(
            self, ground, Vector3(), 0.0f, ProjectileType::MortarBall, self,
            [splash](Vector3) {
                if (splash) splash->Play();
            },
            start);
    }
}

void Mortar::DamageTargets() {
    engine::Transform* self = transform();
    const Vector3 at = self->position();
    for (Health* health : engine::Object::FindObjectsOfType<Health>()) {
        if (!HitLayer.Contains(health->gameObject()->layer())) continue;
        const auto* box =
            health->gameObject()->GetComponentInChildren<Quorvale::BoundsBox::BoundsBox>();
        // Measuring to the hull lets a large ship be hit although its centre is outside: with
        // radius 30, a centre 40 away and a nearest box point 15 away, the curve is read at 0.5. A
        // distance equal to the radius still counts as a hit.
        const Vector3 nearest = box ? box->ClosestPoint(at) : health->transform()->position();
        const float d = Vector3::Distance(at, nearest);
        if (d > AreaDamageRange) continue;
        // A radius of 0 lets through just a distance of 0, and the test keeps that case from
        // dividing 0 by 0.
        const float factor =
            DamageFallOff.Evaluate(AreaDamageRange > 0.0f ? d / AreaDamageRange : 0.0f);
        health->TakeDamage(_damage * factor, ProjectileType::MortarBall, at, self, nullptr);
        if (HitEffect) HitEffect->Play();
    }
}

void Mortar::RemapReferences(const engine::CloneMap& map) {
    MortarObj = map.Remap(MortarObj);
    MortarTransform = map.Remap(MortarTransform);
    SplashEffect = map.Remap(SplashEffect);
    HitEffect = map.Remap(HitEffect);
    MortarTarget = map.Remap(MortarTarget);
    MortarTargetTransform = map.Remap(MortarTargetTransform);
    _mortarTargetSprite = map.Remap(_mortarTargetSprite);
}
