/*
 * Runs a boss fight that alternates between a ring of tentacles and a shielded head. StartBattle
 * sets up both and starts the attacks. A tentacle's death sends the others down, starts the pools
 * and raises the head without its shield; when the head reaches a health threshold, it is shielded
 * and lowered, and the remaining tentacles and the attacks return. stopAttack ends the attack
 * chain at its next call, and _hitCount decides when the tutorial chapter appears. The head's
 * death leads to StartEndCinematic, which switches the scene off and takes the listeners back.
 */
#include "game/ai/bosses/KrakenBossManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ai/bosses/BossAttackPatterns.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"
#include "game/profile/account/Account.h"
#include "game/quests/TutorialChapter.h"

namespace Quorvale::Saltreign::Bosses::Kraken {

namespace {

// The pattern arguments (attack objects, attack seconds) by pattern index.
struct PatternArgs {
    int objects;
    float seconds;
};
// The index is shared with CarriesPattern and with the order of attacksPatterns. A further pattern
// needs a row here, a case there and a higher limit in Attack.
constexpr PatternArgs kPatternArgs[] = {{3, 3.0f}, {8, 10.0f}, {10, 1.5f}};

engine::Animator* AnimatorOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* a = go->GetComponentInChildren<engine::Animator>(true)) return a;
    return go->GetComponent<engine::Animator>();
}

void SetFlag(engine::GameObject* go, const char* flag, bool value) {
    if (engine::Animator* a = AnimatorOf(go)) a->SetBool(flag, value);
}

// Whether `go` carries the pattern of index `k`.
bool CarriesPattern(engine::GameObject* go, int k) {
    switch (k) {
        case 0:
            return go->GetComponent<BossAttackPattern1>() != nullptr;
        case 1:
            return go->GetComponent<BossAttackPattern2>() != nullptr;
        case 2:
            return go->GetComponent<BossAttackPattern3>() != nullptr;
        default:
            return false;
    }
}

}  // namespace

KrakenBossManager::KrakenBossManager() {
    RewardXp = true;
    XpMultiplier = 1.0f;
    RewardGold = true;
    MaxPhases = 1;
}

void KrakenBossManager::Awake() {
    BossBattleManager::Awake();
    // A manager that is not the current instance stops here: it registers no message, leaves the
    // chapter alone and does not raise OnStart.
    if (!IsInstance()) return;
    engine::Messages::Register<KrakenBossManager>("StartEndCinematic",
                                                  &KrakenBossManager::StartEndCinematic);
    if (TutorialChapter* chapter = AttackTheTentacles.Get()) {
        // Hidden until OnZivorPreHit shows it; completing it restarts the attacks.
        chapter->gameObject()->SetActive(false);
        engine::Ref<KrakenBossManager> self(this);
        chapter->OnComplete = [self] {
            if (self) self->AttackTheTentaclesComplete();
        };
    }
    OnStart.Invoke();
}

// Holds a reference rather than the pointer, as the object may be destroyed during the delay.
void KrakenBossManager::DeactivateLater(engine::GameObject* go, float seconds) {
    engine::Ref<engine::GameObject> ref(go);
    engine::tween::Tweens::DelayedCall(seconds, [ref] {
        if (ref) ref->SetActive(false);
    });
}

// ---- start ----

void KrakenBossManager::StartBattle() {
    CurrentPhase = 0;
    MaxPhases = kPhases;
    engine::GameObject* head = ZivorHead.Get();
    if (!head) {
        head = engine::Object::Instantiate(ZivorHeadTemplate);
        ZivorHead = engine::Ref<engine::GameObject>(head);
    }
    if (!head) return;
    head->transform()->SetPosition(transform()->position());
    Account* account = Account::Instance();
    const int l = account->Level();
    // Five times the account level, held between max(100, l + 40) and l + 500. Level 10 gives 50,
    // raised to 100; level 50 gives 250 unchanged; level 200 gives 1000, lowered to 700.
    level = std::clamp(5 * l, std::max(100, l + 40), l + 500);
    XpMultiplier = static_cast<float>(MaxPhases);
    BossHealth* health = head->GetComponentInChildren<BossHealth>(true);
    ZivorHealth = engine::Ref<BossHealth>(health);
    ZivorAnimator =
        engine::Ref<engine::Animator>(head->GetComponentInChildren<engine::Animator>(true));
    if (health) {
        health->SetThressholds(kPhases);
        health->OnHealthThressholdReached.AddListener(
            this, &KrakenBossManager::KrakenBossHealthThressholdReached);
        // Set before ResetHealth, so the reset works from the new value, and before
        // SpawnMainTentacles, which divides it among the tentacles. A damage stat of 50 gives the
        // head 10000.
        health->StartHealth = account->GetPlayerStats(true, true)->Damage() * 200.0f;
        health->ResetHealth();
        health->OnBossDeath.AddListener(this, &KrakenBossManager::StartEndCinematic);
        health->OnPreHit.Add(this, &KrakenBossManager::OnZivorPreHit);
    }
    head->SetActive(true);
    if (health) {
        // The head stays shielded until the first tentacle dies and OnTentacleDied lifts the god
        // mode.
        health->ActivateGodMode();
        _audioSource =
            engine::Ref<engine::AudioSource>(health->GetComponent<engine::AudioSource>());
    }
    SpawnMainTentacles();
    BossBattleManager::StartBattle();
    engine::Ref<KrakenBossManager> self(this);
    // Kept in _attackTween so that StartEndCinematic can cancel the first attack if the battle
    // ends before it.
    _attackTween = engine::tween::Tweens::DelayedCall(3.0f, [self] {
        if (self) self->Attack();
    });
}

// Spaces MaxPhases tentacles evenly on a circle around the manager. With four, the angles are 0,
// 90, 180 and 270 degrees, and each gets a quarter of the head's health, so together they match
// it.
void KrakenBossManager::SpawnMainTentacles() {
    const float headHealth = ZivorHealth ? ZivorHealth->StartHealth : 0.0f;
    for (int i = 0; i < MaxPhases; ++i) {
        const float a =
            2.0f * engine::Mathf::PI / static_cast<float>(MaxPhases) * static_cast<float>(i);
        engine::GameObject* tentacle = engine::Object::Instantiate(MainTentacle, transform());
        if (!tentacle) continue;
        engine::Transform* t = tentacle->transform();
        t->SetLocalPosition(engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * kRingRadius);
        // Parented just long enough to be placed in the manager's local space. Detached, the
        // tentacle is its own root, which OnTentacleDied relies on when it takes root() as the
        // object to switch off; still parented, that would be the manager's root.
        t->SetParent(nullptr, true);
        engine::Vector3 look = transform()->position() - t->position();
        // With the height removed, the tentacle turns towards the centre by yaw alone and keeps
        // its own pitch and roll.
        look.y = 0.0f;
        const engine::Vector3 own = t->eulerAngles();
        t->SetEulerAngles({own.x, engine::Quaternion::LookRotation(look).EulerAngles().y, own.z});
        if (auto* health = tentacle->GetComponentInChildren<BossHealth>(true)) {
            health->StartHealth = headHealth / static_cast<float>(MaxPhases);
            health->ResetHealth();
            engine::Ref<BossHealth> healthRef(health);
            // The health is passed along so that one handler serves the whole ring and knows which
            // tentacle died.
            health->OnBossDeath.AddListener(this, [this, healthRef] {
                if (healthRef) OnTentacleDied(healthRef.Get());
            });
        }
        SetFlag(tentacle, "Active", true);
        TentacleSentries.emplace_back(tentacle);
    }
}

// ---- a main tentacle dies ----

void KrakenBossManager::OnTentacleDied(BossHealth* tentacleHealth) {
    BossHealth* head = ZivorHealth.Get();
    if (head) head->OnPreHit.Remove(this, &KrakenBossManager::OnZivorPreHit);
    _hitCount = -1;
    // Makes sure this death is handled once, even if the event is raised again.
    tentacleHealth->OnBossDeath.RemoveAllListeners();
    engine::GameObject* tentacle = tentacleHealth->gameObject();
    const engine::Vector3 at = tentacle->transform()->position();
    if (engine::GameObject* pool = engine::Object::Instantiate(SuddenDeathAttack, transform())) {
        pool->transform()->SetPosition({at.x, 1.0f, at.z});
        if (auto* attack = pool->GetComponent<BossSuddenDeathPoolAttack>())
            suddenDeathScipts.emplace_back(attack);
    }
    // Goes through the whole list, so fields from earlier deaths start again beside the new one:
    // the second death sets two going. No callback is passed, as these attacks take no part in the
    // attack chain.
    for (const auto& attack : suddenDeathScipts) {
        if (attack) attack->AttackTarget(Target(), 0, 0.0f, nullptr);
    }
    // The tentacle the health sits on may be a child of the sentry object.
    std::erase_if(TentacleSentries, [&](const engine::Ref<engine::GameObject>& s) {
        return !s || s.Get() == tentacle || tentacle->transform()->IsChildOf(s->transform());
    });
    engine::GameObject* dead = tentacle->transform()->root()->gameObject();
    SetFlag(dead, "Death", true);
    DeactivateLater(dead, 2.0f);
    // The survivors are only lowered and switched off; they stay in the list for
    // KrakenBossHealthThressholdReached to bring back.
    for (const auto& sentry : TentacleSentries) {
        SetFlag(sentry.Get(), "Active", false);
        DeactivateLater(sentry.Get(), 2.0f);
    }
    NextPhase();
    // The next call to Attack uses this up and returns, so the chain pauses while the head is up.
    stopAttack = true;
    engine::GameObject* headObject = ZivorHead.Get();
    if (!headObject) return;
    engine::Ref<KrakenBossManager> self(this);
    engine::tween::LocalMoveY(headObject->transform(), 0.0f, 2.0f)
        .SetEase(engine::tween::Ease::InOutBack)
        .OnStart([self] {
            if (!self) return;
            engine::GameObject* h = self->ZivorHead.Get();
            if (!h) return;
            // The shield goes when the rise starts, not when it ends, so the head can be hurt
            // during the 2 s it takes to come up.
            if (BossHealth* health = self->ZivorHealth.Get()) health->DeactivateGodMode();
            if (engine::GameObject* target = self->Target()) {
                engine::Vector3 look = target->transform()->position() - h->transform()->position();
                look.y = 0.0f;
                const engine::Vector3 own = h->transform()->eulerAngles();
                const float yaw = engine::Quaternion::LookRotation(look).EulerAngles().y;
                // SetSpeedBased makes the 90 a speed in degrees per second instead of a duration,
                // so a half turn takes about 2 s.
                engine::tween::Rotate(h->transform(), {own.x, yaw, own.z}, 90.0f,
                                      engine::tween::RotateMode::FastBeyond360)
                    .SetSpeedBased()
                    .SetEase(engine::tween::Ease::OutBack);
            }
            if (engine::Animator* a = self->ZivorAnimator.Get()) a->SetBool("Active", true);
            if (engine::AudioSource* audio = self->_audioSource.Get(); audio && self->ScreamAudio)
                audio->PlayOneShot(self->ScreamAudio);
        });
}

// ---- the head loses a quarter ----

void KrakenBossManager::DespawnAllPools() {
    for (const auto& attack : suddenDeathScipts) {
        if (attack) attack->DespawnAll = true;
    }
}

// The counterpart of OnTentacleDied. With four sections it runs at 0.75, 0.5 and 0.25 of the
// head's health; the last section ends in OnBossDeath instead. The shield comes first, so the head
// takes no more damage while it sinks.
void KrakenBossManager::KrakenBossHealthThressholdReached() {
    if (BossHealth* health = ZivorHealth.Get()) health->ActivateGodMode();
    DespawnAllPools();
    if (engine::GameObject* head = ZivorHead.Get()) {
        engine::Ref<KrakenBossManager> self(this);
        engine::tween::LocalMoveY(head->transform(), -10.0f, 2.0f)
            .SetEase(engine::tween::Ease::InOutBack)
            .OnStart([self] {
                if (self && self->ZivorAnimator) self->ZivorAnimator->SetBool("Active", false);
            });
    }
    for (const auto& sentry : TentacleSentries) {
        if (!sentry) continue;
        sentry->SetActive(true);
        SetFlag(sentry.Get(), "Active", true);
    }
    if (CurrentPhase <= MaxPhases) Attack();
}

// ---- attacks ----

void KrakenBossManager::Attack() {
    // A stop request is good for one call: it is cleared here, and the chain stays ended until
    // something calls Attack again.
    if (stopAttack) {
        stopAttack = false;
        return;
    }
    if (attacksPatterns.empty()) return;
    const int k = engine::Random::Range(0, static_cast<int>(attacksPatterns.size()));
    engine::GameObject* pattern = nullptr;
    // A pattern switches itself off when it is done, so an inactive one of the right kind is free
    // for reuse.
    for (const auto& pooled : AttackPatternPool) {
        if (pooled && !pooled->activeSelf() && CarriesPattern(pooled.Get(), k)) {
            pattern = pooled.Get();
            break;
        }
    }
    if (!pattern) {
        pattern = engine::Object::Instantiate(attacksPatterns[static_cast<std::size_t>(k)]);
        if (!pattern) return;
        AttackPatternPool.emplace_back(pattern);
    }
    pattern->SetActive(true);
    if (k > 2) return;  // more templates than patterns: the loop ends here
    if (auto* attack = pattern->GetComponent<IBossAttackPattern>()) {
        // Index 1, for example, attacks with 8 objects for 10 s. The check above keeps k inside
        // the table.
        const PatternArgs args = kPatternArgs[k];
        attack->AttackTarget(Target(), args.objects, args.seconds, attackDoneCallback);
    }
}

void KrakenBossManager::AttackTheTentaclesComplete() {
    // The stop set with the chapter may not have been used up yet; left on, it would swallow the
    // Attack call below.
    stopAttack = false;
    Attack();
}

// Counts hits on the head and shows the chapter when they go on too long. From 0, the first 11
// hits raise the count to 11 and the 12th shows the chapter; -1 means that counting is off.
void KrakenBossManager::OnZivorPreHit(DamageInfo) {
    if (_hitCount == -1) return;
    if (_hitCount < 11) {
        ++_hitCount;
        return;
    }
    if (TutorialChapter* chapter = AttackTheTentacles.Get()) chapter->gameObject()->SetActive(true);
    stopAttack = true;
    _hitCount = -1;
}

// ---- the end ----

void KrakenBossManager::StartEndCinematic() {
    if (engine::GameObject* head = ZivorHead.Get()) head->SetActive(false);
    for (const auto& sentry : TentacleSentries) {
        if (sentry) sentry->SetActive(false);
    }
    for (const auto& pattern : AttackPatternPool) {
        if (pattern) pattern->SetActive(false);
    }
    OnEnd.Invoke();
    if (BossHealth* health = ZivorHealth.Get()) {
        health->OnBossDeath.RemoveListener(this, &KrakenBossManager::StartEndCinematic);
        health->OnHealthThressholdReached.RemoveListener(
            this, &KrakenBossManager::KrakenBossHealthThressholdReached);
        health->OnPreHit.Remove(this, &KrakenBossManager::OnZivorPreHit);
    }
    if (TutorialChapter* chapter = AttackTheTentacles.Get()) {
        chapter->gameObject()->SetActive(false);
        // Without its handler the chapter can no longer restart the attacks after the end.
        chapter->OnComplete = nullptr;
    }
    _attackTween.Kill(false);
}

// Shields the head, switches the hint counter off and clears the pools, so that nothing of the
// fight goes on after the win.
void KrakenBossManager::Victory() {
    BossBattleManager::Victory();
    if (BossHealth* health = ZivorHealth.Get()) health->ActivateGodMode();
    _hitCount = -1;
    DespawnAllPools();
}

// ---- the head's nostrils ----

void KrakenAnimtionsEvents::Awake() {
    using T = KrakenAnimtionsEvents;
    engine::Messages::Register<T>("EnableNoseParticles", &T::EnableNoseParticles);
    engine::Messages::Register<T>("DisableNoseParticles", &T::DisableNoseParticles);
}

// Both calls include child systems. StopEmitting lets particles already in the air live out their
// time instead of vanishing.
void KrakenAnimtionsEvents::ParticlesActive(
    const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool active) {
    for (const auto& system : systems) {
        engine::ParticleSystem* ps = system.Get();
        if (!ps) continue;
        if (active) {
            ps->Play(true);
        } else {
            ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        }
    }
}

}  // namespace Quorvale::Saltreign::Bosses::Kraken
