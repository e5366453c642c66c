/*
 * Handles the health of a boss whose life is split into sections, each ending at a threshold held
 * as a fraction of StartHealth. The front of the threshold list is the next one due; TakeDamage
 * stops a hit there, raises the event and removes the entry. maxTakeDamage caps the other
 * unblocked hits, and the base Health class applies the damage. Enabling, disabling and death are
 * reported through EventManager.
 */
#include "game/ai/bosses/BossHealth.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::Saltreign::Bosses {

void BossHealth::Awake() {
    engine::Messages::Register<BossHealth, const std::string&>("SetAnimatorBool",
                                                               &BossHealth::SetAnimatorBool);
    engine::Messages::Register<BossHealth, const std::string&>("UnsetAnimatorBool",
                                                               &BossHealth::UnsetAnimatorBool);
    // Searches children, then parents, then the root object. None may be found, so each use tests
    // the handle.
    engine::Animator* found = GetComponentInChildren<engine::Animator>();
    if (!found) found = GetComponentInParent<engine::Animator>();
    if (!found) found = transform()->root()->gameObject()->GetComponent<engine::Animator>();
    animator = engine::Ref<engine::Animator>(found);
}

engine::AudioSource* BossHealth::Audio() {
    if (!_audio) _audio = GetComponentInChildren<engine::AudioSource>();
    return _audio;
}

void BossHealth::OnEnable() {
    // OnDisable tests the same flag, so it must not change while the boss is enabled, or the two
    // calls no longer pair up.
    if (!HideStatusBar) EventManager::RegisterBoss(transform(), BossName);
    if (ResetHealthOnEnable) ResetHealth();
}

void BossHealth::OnDisable() {
    if (!HideStatusBar) {
        EventManager::UnregisterBoss(transform());
        EventManager::EnemyRemoved(transform());
    }
    EventManager::EntityDisabled(transform());
    Health::OnDisable();
}

// Needs StartHealth set, an empty list (entries are appended) and at least one section. With 1000
// health, 4 sections give 0.75, 0.5, 0.25 and 0, and a cap of 250 per hit.
void BossHealth::SetThressholds(int sections) {
    for (int i = 1; i <= sections; ++i)
        HealthThressholds.push_back(1.0f - static_cast<float>(i) / static_cast<float>(sections));
    maxTakeDamage = StartHealth / static_cast<float>(sections);
}

void BossHealth::ResetHealth() {
    Health::ResetHealth();
    // Makes the cap follow the current StartHealth; with an empty list it stays as it was.
    if (!HealthThressholds.empty())
        maxTakeDamage = StartHealth * (1.0f / static_cast<float>(HealthThressholds.size()));
}

void BossHealth::TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                            engine::Transform* damageGiver, engine::Collider* collider) {
    DamageInfo info;
    info.Amount = amount;
    info.Type = type;
    info.HitLocation = hitLocation;
    info.DamageGiver = engine::Ref<engine::Transform>(damageGiver);
    // Comes before the checks, so it also runs for hits on a dead or invulnerable boss.
    PreHitCallback(info);
    if (hasDied || GodMode) return;
    // Health already used up without a death: the hit triggers it instead of dealing damage.
    if (currentHealth <= 0.0f) {
        Death();
        return;
    }
    const bool blocked =
        collider && std::find(ExcludeHitBoxColldiers.begin(), ExcludeHitBoxColldiers.end(),
                              collider) != ExcludeHitBoxColldiers.end();
    if (blocked) {
        PlaySound(OnBlockSound);
        // A blocked hit costs 1 point whatever its amount, and a hit without a collider never
        // counts as blocked.
        Health::TakeDamage(1.0f, type, hitLocation, damageGiver, nullptr);
        return;
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Hit");
    PlaySound(OnHitSound);
    // Example with 1000 health in 4 sections: at 800 a hit of 300 would pass 0.75, so only the 50
    // down to 750 are dealt and the rest is lost. The next hit works against 0.5.
    if (!HealthThressholds.empty()) {
        const float f = currentHealth / StartHealth;
        const float t = HealthThressholds.front();
        const float d = amount / StartHealth;
        if (f - d <= t) {
            // (f - t) x StartHealth, taken from the health itself; a cap that falls short of
            // it only by rounding (StartHealth / sections against the rest of a section) still
            // lets the hit reach the end, so the end at zero leaves no sliver of life.
            const float toEnd = currentHealth - t * StartHealth;
            const float pass = toEnd <= maxTakeDamage * (1.0f + 1e-5f) ? toEnd : maxTakeDamage;
            Health::TakeDamage(pass, type, hitLocation, damageGiver, nullptr);
            // The section end at zero raises nothing: the death it causes stands for it.
            if (t > 0.0f) OnHealthThressholdReached.Invoke();
            // Tested again because listeners called above may have emptied the list. The entry
            // goes only after the event, so listeners still see the threshold just reached at the
            // front.
            if (!HealthThressholds.empty()) HealthThressholds.erase(HealthThressholds.begin());
            return;
        }
    }
    Health::TakeDamage(std::min(amount, maxTakeDamage), type, hitLocation, damageGiver, nullptr);
}

void BossHealth::PlaySound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    const float now = engine::Time::realtimeSinceStartup();
    // Hit and block sounds share one cooldown in real time. It is drawn anew only when a sound
    // plays, so a missing source uses none of it.
    if (clips.empty() || now - lastAudio <= audioCooldown) return;
    engine::AudioSource* source = Audio();
    if (!source) return;
    audioCooldown = engine::Random::Range(1.5f, 3.0f);
    lastAudio = now;
    // Full volume: a source's volume stays within 0..1.
    source->SetVolume(1.0f);
    // Relies on the upper bound being exclusive: 3 clips give an index of 0 to 2.
    source->PlayOneShot(
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

// Listeners hear of the death before the base class handles it. The colliders on this object are
// then switched off, so they no longer catch hits; those on child objects are left alone.
void BossHealth::Death() {
    OnBossDeath.Invoke();
    Health::Death();
    for (auto* c : GetComponents<engine::Collider>()) c->SetEnabled(false);
    EventManager::EntityDisabled(transform());
}

void BossHealth::SetAnimatorBool(const std::string& name) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, true);
}

void BossHealth::UnsetAnimatorBool(const std::string& name) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, false);
}

}  // namespace Quorvale::Saltreign::Bosses
