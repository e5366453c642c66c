/*
 * Plays one mortar impact per activation and then switches its own object off. OnEnable resets the
 * clock, marker and particles, so the same object can be activated again. Update turns elapsed
 * time into one progress value that drives the shell's height and the marker's colour and size
 * together. Splash sets destroyCheck, which prevents a second hit and tells Update to wait for the
 * particles to finish.
 */
#include "game/ai/ships/EnemyMortarAnimation.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ai/ships/EffectSound.h"
#include "game/ships/damage/PlayerHealth.h"

using engine::Vector3;

void EnemyMortarAnimation::Awake() {
    green = engine::Color(0, 1, 0, 0.2f);
    red = engine::Color(1, 0, 0, 0.2f);
    if (mortarTarget)
        mortarTargetSprite = mortarTarget->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void EnemyMortarAnimation::OnEnable() {
    startTime = engine::Time::time();
    if (mortarTargetSprite) mortarTargetSprite->SetColor(green);
    if (mortarTarget) {
        mortarTarget->transform()->SetLocalScale(Vector3::One());
        mortarTarget->SetActive(true);
    }
    if (mortar) mortar->SetActive(false);
    if (splash) splash->Stop();
    if (hit) hit->Stop();
    destroyCheck = false;
}

void EnemyMortarAnimation::Update() {
    // With secondsBeforeImpact at 4, one second after activation t is 0.25, the shell is at height
    // 748.75 and the marker at 1.5 times its size. A duration of zero or less gives 1 at once and
    // avoids the division.
    const float t = engine::Mathf::Clamp01(
        secondsBeforeImpact > 0.0f ? (engine::Time::time() - startTime) / secondsBeforeImpact
                                   : 1.0f);
    if (mortar) {
        engine::Transform* shell = mortar->transform();
        mortarPosition = shell->position();
        // With no splash assigned, the object goes off in the first Update after the impact.
        if (destroyCheck && !(splash && splash->IsAlive())) {
            gameObject()->SetActive(false);
            return;
        }
        // The shell is lifted before it is shown, so it does not appear where the previous run
        // left it. That old height cannot trigger Splash either, since the test sits in the other
        // branch.
        if (!mortar->activeSelf()) {
            shell->SetPosition({mortarPosition.x, 1000.0f, mortarPosition.z});
            mortar->SetActive(true);
        } else {
            shell->SetPosition(
                {mortarPosition.x, engine::Mathf::Lerp(1000.0f, -5.0f, t), mortarPosition.z});
            if (mortarPosition.y < -2.0f && !destroyCheck) Splash();
        }
    }
    if (mortarTargetSprite && mortarTarget && mortarTarget->activeInHierarchy()) {
        mortarTargetSprite->SetColor(engine::Color::Lerp(green, red, t));
        mortarTarget->transform()->SetLocalScale(
            Vector3::Lerp(Vector3::One(), Vector3::One() * 3.0f, t));
    }
}

void EnemyMortarAnimation::Splash() {
    PlayEffectSound(sound);
    if (splash) splash->Play();
    destroyCheck = true;
    if (mortarTarget) mortarTarget->SetActive(false);
    // Range is measured from this object, not from the shell, and exactly 20 units is a miss.
    // Sound, splash and hiding the marker have happened by then, so a miss shows them too.
    if (!target ||
        Vector3::Distance(transform()->position(), target->transform()->position()) >= kHitRange)
        return;
    if (auto* health = target->GetComponent<PlayerHealth>()) {
        // mortar can be used unchecked because Update calls Splash only inside its own test for
        // it.
        health->TakeDamage(damage, ProjectileType::MortarBall, mortarPosition, mortar->transform(),
                           nullptr);
        if (hit) hit->Play();
    }
}

void EnemyMortarAnimation::RemapReferences(const engine::CloneMap& map) {
    mortar = map.Remap(mortar);
    splash = map.Remap(splash);
    hit = map.Remap(hit);
    mortarTarget = map.Remap(mortarTarget);
    mortarTargetSprite = map.Remap(mortarTargetSprite);
}
