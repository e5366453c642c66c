// The boss fight frame: boss health sections, the attack loop, the start delay, the one-shot
// victory and defeat with the fight's reward, and the single manager of a scene.
#include <cmath>
#include <string>
#include <vector>

#include "BossTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/bosses/BossBattleManager.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/economy/core/RewardManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace boss_fight_frame_test {
namespace {

using Quorvale::Saltreign::Bosses::BossBattleManager;
using Quorvale::Saltreign::Bosses::BossHealth;

// A fight whose attacks only count.
class CountingManager : public BossBattleManager {
public:
    int attacks = 0;
    // Game time of each attack, so that a test can measure the wait since the hand-back.
    std::vector<float> attackTimes;
    // It does not call attackDoneCallback, so the loop stops after one attack until a test hands
    // back itself.
    void Attack() override {
        ++attacks;
        attackTimes.push_back(engine::Time::time());
    }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

class BossFightFrameTest : public bosstest::BossTest {
protected:
    // The object stays inactive while the fields are set, so the component first becomes active
    // with its hull and the hidden status bar in place.
    BossHealth* Boss(float hull = 100.0f) {
        auto* go = engine::GameObject::Create("Boss");
        go->SetActive(false);
        auto* health = go->AddComponent<BossHealth>();
        health->StartHealth = hull;
        health->HideStatusBar = true;
        go->SetActive(true);
        return health;
    }
    // The object is active from the start, so tests change the fields only after the component has
    // been added. Only one manager can live in a scene, which is why tests that need several reset
    // the engine in between.
    CountingManager* Manager() {
        return engine::GameObject::Create("Fight")->AddComponent<CountingManager>();
    }
};

// Covers how three limits on a hit work together: the cap per hit, the next section end, and the
// reduced damage on a blocking hit box.
TEST_F(BossFightFrameTest, HitsStopAtTheNextSectionEndAndTheLastOneKillsWithoutItsEvent) {
    struct Case {
        const char* name;
        float before;  // health before the hit, of 100
        float hit;
        // Limits the health a single hit may take. A negative value keeps what SetThressholds
        // worked out, 100 / 4 = 25.
        float cap;     // < 0: the cap SetThressholds(4) sets (25)
        bool blocked;  // on a blocking hit box
        float after;
        int events;
        // Section ends left after the hit; reaching one removes it from the list.
        std::size_t pending;
    };
    // Row one: the cap alone would leave 80 - 25 = 55, but the hull stops at the 75 % end. Row
    // three: the cap leaves 80 - 2 = 78, yet the end counts as reached because the full hit of 50
    // would have passed 75.
    const Case cases[] = {
        {"a large hit stops at exactly 75 %", 80, 50, -1, false, 75, 1, 3},
        {"a hit of 3 % stays above the section end", 80, 3, -1, false, 77, 0, 4},
        {"a smaller cap holds the hull above it, the end still counts", 80, 50, 2, false, 78, 1, 3},
        {"a blocked hit deals 1 and leaves the sections", 80, 50, -1, true, 79, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boss per row, since a hit uses up section ends.
        BossHealth* boss = Boss();
        boss->SetThressholds(4);
        ASSERT_EQ(boss->HealthThressholds, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
        EXPECT_FLOAT_EQ(boss->maxTakeDamage, 25.0f);
        if (c.cap >= 0) boss->maxTakeDamage = c.cap;
        auto* box = boss->gameObject()->AddComponent<engine::BoxCollider>();
        // The box is on the list in all rows; only the row that passes it as the struck collider
        // is blocked.
        boss->ExcludeHitBoxColldiers.push_back(box);
        boss->SetHealth(c.before);
        int events = 0;
        boss->OnHealthThressholdReached.AddListener([&events] { ++events; });
        boss->TakeDamage(c.hit, ProjectileType::Cannonball, {}, nullptr, c.blocked ? box : nullptr);
        EXPECT_FLOAT_EQ(boss->CurrentHealth(), c.after);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(boss->HealthThressholds.size(), c.pending);
    }

    // The last section end: death, boss death first, no section event.
    BossHealth* boss = Boss();
    boss->SetThressholds(4);
    // Leaves just the final end at 0, as if the three before it had been used up.
    boss->HealthThressholds = {0.0f};
    // Takes the cap out of play, so the hit of 50 goes through the remaining 10.
    boss->maxTakeDamage = 1000.0f;
    boss->SetHealth(10.0f);
    std::vector<std::string> journal;
    boss->OnHealthThressholdReached.AddListener([&journal] { journal.push_back("section"); });
    boss->OnBossDeath.AddListener([&journal] { journal.push_back("boss death"); });
    boss->OnDeath.Add([&journal] { journal.push_back("death"); });
    boss->TakeDamage(50.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FALSE(boss->IsAlive());
    EXPECT_EQ(journal, (std::vector<std::string>{"boss death", "death"}));
    // The end is used up even though no section event was raised for it.
    EXPECT_TRUE(boss->HealthThressholds.empty());
}

TEST_F(BossFightFrameTest, ResetRecomputesTheCapAndSoundsKeepTheirCooldownAndVolume) {
    BossHealth* boss = Boss(100.0f);
    boss->SetThressholds(4);
    boss->StartHealth = 400.0f;
    // The section count of 4 outlives the reset, so the new hull gives a cap of 400 / 4 = 100.
    boss->ResetHealth();
    EXPECT_FLOAT_EQ(boss->maxTakeDamage, 100.0f);
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), 400.0f);

    auto* source = boss->gameObject()->AddComponent<engine::AudioSource>();
    boss->OnHitSound.push_back(std::make_shared<engine::AudioClip>());
    // Moves the clock off zero, so that the time stored for the first sound can be told from 0.
    engine.StepSeconds(1.0f);
    boss->TakeDamage(1.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    const float first = boss->lastAudio;
    EXPECT_GT(first, 0.0f);
    // The cool-down is drawn anew within 1.5 to 3 s, so the steps below are chosen to hold for any
    // draw: 1 s lies below the minimum, and 1 + 2.1 = 3.1 s above the maximum.
    EXPECT_GE(boss->audioCooldown, 1.5f);
    EXPECT_LE(boss->audioCooldown, 3.0f);
    EXPECT_LE(source->volume(), 1.0f) << "a source's volume stays within 0..1";
    EXPECT_GT(source->volume(), 0.0f);
    engine.StepSeconds(1.0f);
    boss->TakeDamage(1.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(boss->lastAudio, first) << "within the cool-down no second sound";
    engine.StepSeconds(2.1f);
    boss->TakeDamage(1.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_GT(boss->lastAudio, first);
}

// The wait is random with an upper limit of phase * interval / 2. In phase 3 with an interval of
// 10 that is 3 * 5 = 15 s.
TEST_F(BossFightFrameTest, AttackLoopWaitsAtMostHalfTheIntervalPerPhaseAndEndsAfterTheLast) {
    for (int seed = 1; seed <= 5; ++seed) {
        // Without the reset the new manager would find the previous round's one and remove itself.
        engine.Reset();
        // Several seeds try different waits against the same limit, and a failure can be repeated
        // from the seed it prints.
        engine::Random::InitState(seed);
        CountingManager* fight = Manager();
        fight->AttackInterval = 10.0f;
        fight->MaxPhases = 4;
        fight->CurrentPhase = 3;
        const float calledAt = engine::Time::time();
        // The same callable an attack pattern receives, called here as if a pattern had finished.
        fight->attackDoneCallback();
        EXPECT_TRUE(fight->IsInvoking("Attack"));
        engine.StepSeconds(15.1f);
        ASSERT_EQ(fight->attacks, 1) << "seed " << seed;
        // The limit of 15 s plus one frame of 0.05 s and a little rounding room.
        EXPECT_LE(fight->attackTimes[0] - calledAt, 15.06f);

        fight->CurrentPhase = 5;  // past the last phase
        // With MaxPhases at 4, phase 4 would still fight and only phase 5 counts as dead.
        EXPECT_TRUE(fight->IsDead());
        fight->OnAttackDone();
        EXPECT_FALSE(fight->IsInvoking("Attack"));
    }
    // Game time: a paused game holds the next attack back.
    engine.Reset();
    CountingManager* fight = Manager();
    fight->AttackInterval = 10.0f;
    fight->CurrentPhase = 3;
    fight->MaxPhases = 4;
    engine::Time::SetTimeScale(0.0f);
    fight->OnAttackDone();
    // Longer than the longest wait of 15 s, so an invoke on real time would have fired here.
    engine.StepSeconds(20.0f);
    EXPECT_EQ(fight->attacks, 0);
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(15.1f);
    EXPECT_EQ(fight->attacks, 1);
}

TEST_F(BossFightFrameTest, StartEntersPhaseOneAfterFiveRealSecondsWithTheShipRepaired) {
    // The player comes before the manager, whose target is checked before any frame has run.
    PlayerHealth* player = Player();
    CountingManager* fight = Manager();
    EXPECT_EQ(fight->Target(), player->gameObject());
    // Damages the ship first, so that the repair to the full 1000 can be seen.
    player->SetHealth(100.0f);
    // Nothing on scaled time can advance now, so the phase change below must come from real time.
    engine::Time::SetTimeScale(0.0f);
    fight->StartBattle();
    engine.StepSeconds(4.9f);
    EXPECT_EQ(fight->CurrentPhase, 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(fight->CurrentPhase, 1);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1000.0f);
}

TEST_F(BossFightFrameTest, VictoryAndDefeatRunOnceBetweenThemAndPayTheBossLevel) {
    Account::Instance()->SetLevel(5);
    struct Case {
        bool rewardXp;
        bool rewardGold;
        // Factors below 1 count as 1: 4.0 pays fourfold, 0.5 pays the plain amount.
        float multiplier;
    };
    for (const Case& c : {Case{true, true, 4.0f}, Case{true, false, 0.5f}, Case{false, true, 1}}) {
        engine.Reset();
        // Drops the listeners of the round before, which refer to counters that no longer exist.
        // It has to happen before the new manager is created, or the manager would miss
        // PlayerKilled.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        int victories = 0;
        int defeats = 0;
        // The handler ignores the continuation it is given, so nothing that should follow the
        // animation runs.
        EventManager::OnShowVictoryAnimation.Add(
            [&victories](std::function<void()>) { ++victories; });
        EventManager::OnShowDefeatAnimation.Add([&defeats](std::function<void()>) { ++defeats; });
        CountingManager* fight = Manager();
        fight->RewardXp = c.rewardXp;
        fight->RewardGold = c.rewardGold;
        fight->XpMultiplier = c.multiplier;
        fight->level = 100;
        fight->Victory();
        // Defeat after victory, then victory again: both must be swallowed, because the first
        // outcome settles the fight.
        EventManager::PlayerKilled();
        fight->Victory();
        EXPECT_EQ(victories, 1);
        EXPECT_EQ(defeats, 0);
        ASSERT_TRUE(PlayerData::CurrentEnemy);
        const int xp =
            c.rewardXp
                ? engine::Mathf::RoundToInt(
                      std::max(1.0f, c.multiplier) *
                      static_cast<float>(Quorvale::Saltreign::XP::XpManager::GetMonsterXP(100)))
                : 0;
        EXPECT_EQ(PlayerData::CurrentEnemy->Experience, xp);
        // The reward object exists even when no gold is paid; its amount is then 0.
        ASSERT_TRUE(PlayerData::CurrentEnemy->GoldReward);
        EXPECT_FLOAT_EQ(
            PlayerData::CurrentEnemy->GoldReward->Amount,
            c.rewardGold ? static_cast<float>(RewardManager::GetGoldForXp(xp, 5)) : 0.0f);
    }
    // The other way round: the player's death first.
    engine.Reset();
    engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    int victories = 0;
    int defeats = 0;
    EventManager::OnShowVictoryAnimation.Add([&victories](std::function<void()>) { ++victories; });
    EventManager::OnShowDefeatAnimation.Add([&defeats](std::function<void()>) { ++defeats; });
    CountingManager* fight = Manager();
    EventManager::PlayerKilled();
    EventManager::PlayerKilled();
    fight->Victory();
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(victories, 0);
}

TEST_F(BossFightFrameTest, ASecondManagerRemovesItselfAndADestroyedOneCountsAsAbsent) {
    int defeats = 0;
    EventManager::OnShowDefeatAnimation.Add([&defeats](std::function<void()>) { ++defeats; });
    CountingManager* first = Manager();
    auto* secondObject = engine::GameObject::Create("Second");
    secondObject->AddComponent<CountingManager>();
    // The surplus component is gone only after a frame.
    engine.Step();
    EXPECT_EQ(BossBattleManager::instance.Get(), first);
    EXPECT_EQ(secondObject->GetComponent<CountingManager>(), nullptr);
    EXPECT_FALSE(secondObject->IsDestroyed()) << "only the component goes";
    EventManager::PlayerKilled();
    // A second listener left behind would have made this 2.
    EXPECT_EQ(defeats, 1);

    engine::Object::Destroy(first->gameObject());
    engine.Step();
    CountingManager* next = Manager();
    // The slot was free again although the first manager had once filled it: a destroyed one does
    // not block its successor.
    EXPECT_EQ(BossBattleManager::instance.Get(), next);
    EXPECT_TRUE(static_cast<bool>(next->attackDoneCallback));
}

}  // namespace
}  // namespace boss_fight_frame_test
