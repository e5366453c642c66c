#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/ai/bosses/BossBattleManager.h"
#include "game/ships/damage/DamageInfo.h"

class TutorialChapter;

namespace Quorvale::Saltreign::Bosses {
class BossHealth;
class BossSuddenDeathPoolAttack;
}  // namespace Quorvale::Saltreign::Bosses

namespace Quorvale::Saltreign::Bosses::Kraken {

// The sea-monster fight: four main tentacles stand in a ring of 500 around the manager while the
// head waits below, invulnerable. Killing a tentacle places a pool attack where it died (and
// restarts the earlier ones), sends the standing tentacles down, stops the attack loop at its
// next call and raises the head, which is vulnerable until it loses the next quarter of its
// life; then it dives, the survivors return and the attack loop resumes once. The head's death
// (its last quarter) starts the end cinematic (OnEnd); the content bound to it calls Victory.
//
// Twelve hits on the head while the tentacles stand (announced hits, counted whether or not
// the head is invulnerable) open the hint chapter that tells the player to attack them.
class KrakenBossManager : public BossBattleManager {
public:
    static constexpr int kPhases = 4;
    static constexpr float kRingRadius = 500.0f;

    engine::Template MainTentacle;
    engine::Template SuddenDeathAttack;
    std::vector<engine::Template> attacksPatterns;  // patterns 1, 2 and 3
    std::shared_ptr<engine::AudioClip> ScreamAudio;
    engine::Ref<TutorialChapter> AttackTheTentacles;
    std::vector<engine::Ref<BossSuddenDeathPoolAttack>> suddenDeathScipts;
    std::vector<engine::Ref<engine::GameObject>> TentacleSentries;
    std::vector<engine::Ref<engine::GameObject>> AttackPatternPool;
    engine::Template ZivorHeadTemplate;
    engine::Ref<engine::GameObject> ZivorHead;
    engine::Ref<BossHealth> ZivorHealth;
    engine::Ref<engine::Animator> ZivorAnimator;
    engine::Ref<engine::AudioSource> _audioSource;
    bool stopAttack = false;
    engine::AuthoredEvent<> OnStart;
    engine::AuthoredEvent<> OnEnd;
    engine::tween::TweenHandle _attackTween;
    int _hitCount = 0;  // -1: the hint is off

    KrakenBossManager();

    void StartBattle() override;
    void Victory() override;
    void Attack() override;
    virtual void AttackTheTentaclesComplete();
    virtual void OnZivorPreHit(DamageInfo info);
    void OnTentacleDied(BossHealth* tentacleHealth);
    void KrakenBossHealthThressholdReached();
    void StartEndCinematic();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    void SpawnMainTentacles();
    void DespawnAllPools();
    static void DeactivateLater(engine::GameObject* go, float seconds);
};

// Relay on the head's model: animation events switch the nostril effects on and off.
class KrakenAnimtionsEvents : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> NoseParticles;

    void EnableNoseParticles() { ParticlesActive(NoseParticles, true); }
    void DisableNoseParticles() { ParticlesActive(NoseParticles, false); }
    static void ParticlesActive(const std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                                bool active);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
};

}  // namespace Quorvale::Saltreign::Bosses::Kraken
