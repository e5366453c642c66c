#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Vector3.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/IStatusTarget.h"

namespace engine {
class Collider;
}

namespace Quorvale::Saltreign::Bosses {

// The health of a boss or a damageable boss part. Its life is split into sections
// (SetThressholds): a hit never takes it past the next pending section end (the rest of the hit
// is lost), reaching one above zero raises OnHealthThressholdReached and removes it, and one hit
// deals at most maxTakeDamage. Hits on one of ExcludeHitBoxColldiers are blocked and deal 1.
// Hit and block sounds have a random cool-down of 1.5 to 3 s of real time. The boss announces
// itself to the status bar while active (unless HideStatusBar).
class BossHealth : public Health, public IBossHealth {
public:
    std::string BossName;
    bool ResetHealthOnEnable = true;
    float maxTakeDamage = std::numeric_limits<float>::max();  // per hit
    bool HideStatusBar = false;
    std::vector<float> HealthThressholds;  // fractions of StartHealth, the next one first
    engine::AuthoredEvent<> OnHealthThressholdReached;
    engine::AuthoredEvent<> OnBossDeath;
    engine::Vector3 HealthBarOffset;
    engine::Vector3 BossBarOffset() const override { return HealthBarOffset; }
    std::vector<std::shared_ptr<engine::AudioClip>> OnHitSound;
    float audioCooldown = 0.0f;  // seconds
    float lastAudio = 0.0f;      // real time since start-up
    std::vector<engine::Collider*> ExcludeHitBoxColldiers;
    std::vector<std::shared_ptr<engine::AudioClip>> OnBlockSound;
    engine::AudioSource* _audio = nullptr;
    engine::Ref<engine::Animator> animator;

    // The first audio source in its children.
    engine::AudioSource* Audio();

    // Appends 1 - i / sections for i = 1 .. sections (the last is 0) and caps one hit at
    // StartHealth / sections.
    void SetThressholds(int sections);
    using Health::ResetHealth;
    void ResetHealth() override;
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;
    void SetAnimatorBool(const std::string& name);
    void UnsetAnimatorBool(const std::string& name);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Death() override;

private:
    void PlaySound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};

}  // namespace Quorvale::Saltreign::Bosses
