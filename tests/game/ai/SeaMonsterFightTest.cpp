// The sea-monster fight from its start to its victory: tentacles in a ring, the head surfacing
// when one dies and diving at each quarter of its life, pools where tentacles died, the hint,
// the end cinematic and the reward.
#include <cmath>
#include <string>
#include <vector>

#include "BossTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Resources.h"
#include "game/ai/bosses/BossAttackPatterns.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"
#include "game/ai/bosses/KrakenBossManager.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/TutorialChapter.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace sea_monster_fight_test {
namespace {

using namespace Quorvale::Saltreign::Bosses;
using Quorvale::Saltreign::Bosses::Kraken::KrakenBossManager;

class SeaMonsterFightTest : public bosstest::BossTest {
protected:
    SeaMonsterFightTest() {
        RegisterContentTypes();
        engine::Templates::Register("Test/Kraken/Head", [](engine::GameObject& root) {
            // The tests read the animator's "Active" flag on the tentacles, so the templates need
            // real controllers rather than bare animators.
            root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
                engine::Resources::Load<engine::AnimatorController>("anim/KrakenHead"));
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<BossHealth>()->BossName = "Kraken";
        });
        engine::Templates::Register("Test/Kraken/Tentacle", [](engine::GameObject& root) {
            root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
                engine::Resources::Load<engine::AnimatorController>("anim/Tentacle"));
            root.AddComponent<BossHealth>()->HideStatusBar = true;
        });
        engine::Templates::Register("Test/Kraken/Pools", [](engine::GameObject& root) {
            root.AddComponent<BossSuddenDeathPoolAttack>()->PoolTemplate =
                engine::Templates::Find(bosstest::kPool);
        });
        RegisterPattern<BossAttackPattern1>("Test/Kraken/Pattern1");
        RegisterPattern<BossAttackPattern2>("Test/Kraken/Pattern2");
        RegisterPattern<BossAttackPattern3>("Test/Kraken/Pattern3");
    }
    // The three pattern templates differ only in the component type P; each one attacks with the
    // same marker object.
    template <class P>
    static void RegisterPattern(const char* path) {
        engine::Templates::Register(path, [](engine::GameObject& root) {
            root.AddComponent<P>()->AttackObj = engine::Templates::Find(bosstest::kMarker);
        });
    }
    // Builds the manager inactive and activates it once every template and the interval are set.
    // The battle itself does not begin until StartBattle is called. Without a hint,
    // AttackTheTentacles stays unset.
    KrakenBossManager* Fight(TutorialChapter* hint = nullptr) {
        auto* go = engine::GameObject::Create("Kraken");
        go->SetActive(false);
        auto* fight = go->AddComponent<KrakenBossManager>();
        fight->ZivorHeadTemplate = engine::Templates::Find("Test/Kraken/Head");
        fight->MainTentacle = engine::Templates::Find("Test/Kraken/Tentacle");
        fight->SuddenDeathAttack = engine::Templates::Find("Test/Kraken/Pools");
        for (const char* p :
             {"Test/Kraken/Pattern1", "Test/Kraken/Pattern2", "Test/Kraken/Pattern3"})
            fight->attacksPatterns.push_back(engine::Templates::Find(p));
        fight->AttackInterval = 4.0f;
        if (hint) fight->AttackTheTentacles = engine::Ref<TutorialChapter>(hint);
        go->SetActive(true);
        return fight;
    }
    // Returns null if the object has no BossHealth; callers use the result directly, so pass only
    // heads or tentacles made from the templates above.
    static BossHealth* HealthOf(const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<BossHealth>();
    }
};

// The boss level has a floor of 100, reached by player levels 0 and 10. Above it the ratio is not
// constant: 30 gives 150, five times as much, while 130 gives 630 and not 650.
TEST_F(SeaMonsterFightTest, TheBossLevelFollowsThePlayersLevel) {
    Player();
    struct Case {
        int player, boss;
    };
    for (const Case& c : {Case{10, 100}, Case{30, 150}, Case{130, 630}, Case{0, 100}}) {
        // Each case starts from a clean engine, so the player has to be created again, and the
        // level set, before the fight is started.
        engine.Reset();
        Player();
        Account::Instance()->SetLevel(c.player);
        KrakenBossManager* fight = Fight();
        fight->StartBattle();
        EXPECT_EQ(fight->level, c.boss) << c.player;
        EXPECT_FLOAT_EQ(fight->XpMultiplier, 4.0f);
        EXPECT_EQ(fight->MaxPhases, 4);
    }
}

// One long run in which every stage depends on the state left by the one before, so steps cannot
// be reordered or dropped. Player level 20 leads to boss level 100, which the reward check at the
// end relies on.
TEST_F(SeaMonsterFightTest, OneFightFromStartToVictory) {
    Account::Instance()->SetLevel(20);
    PlayerHealth* player = Player({0.0f, 0.0f, -300.0f});
    auto* hintObject = engine::GameObject::Create("Hint");
    engine::GameObject::Create("Page", hintObject->transform());
    auto* hint = hintObject->AddComponent<TutorialChapter>();
    hint->chapters.emplace_back().UIHelper = hintObject->transform()->GetChild(0)->gameObject();
    int victories = 0;
    // Counts the calls and ignores the callback it is handed, so nothing that would follow the
    // animation runs.
    EventManager::OnShowVictoryAnimation.Add([&victories](std::function<void()>) { ++victories; });
    KrakenBossManager* fight = Fight(hint);
    int ends = 0;
    fight->OnEnd.AddListener([&ends] { ++ends; });
    EXPECT_FALSE(hintObject->activeSelf()) << "the hint waits";
    fight->StartBattle();

    // The set-up: the head below in god mode, four tentacles on the ring facing the centre.
    ASSERT_TRUE(fight->ZivorHead);
    BossHealth* head = fight->ZivorHealth.Get();
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->GodMode);
    // Fractions of full health at which the head stops taking damage and dives; the last one, 0,
    // is its death.
    EXPECT_EQ(head->HealthThressholds, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    ASSERT_EQ(fight->TentacleSentries.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform* t = fight->TentacleSentries[i]->transform();
        // Quarter turns: index 0 stands at (500, 0), index 1 at (0, 500), index 2 at (-500, 0) and
        // index 3 at (0, -500) in x and z. They have no parent, so these are world positions.
        const float a = engine::Mathf::PI / 2.0f * static_cast<float>(i);
        EXPECT_NEAR(t->position().x, std::cos(a) * 500.0f, 1e-2f);
        EXPECT_NEAR(t->position().z, std::sin(a) * 500.0f, 1e-2f);
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_NEAR(engine::Vector3::Angle(t->forward(), -t->position().Normalized()), 0.0f, 0.1f);
        EXPECT_TRUE(
            fight->TentacleSentries[i]->GetComponent<engine::Animator>()->GetBool("Active"));
    }
    // Stand-in healths (the player's ship here has no damage of its own).
    head->StartHealth = 800.0f;
    // StartHealth has no effect on the current health until the reset. With 800, each quarter is
    // worth 200, which gives the 600, 400 and 200 expected further down.
    head->ResetHealth();
    for (const auto& sentry : fight->TentacleSentries) {
        HealthOf(sentry)->StartHealth = 200.0f;
        HealthOf(sentry)->ResetHealth();
    }
    // Lowered before the first phase begins, so that the 1000 read after about five seconds shows
    // the player was healed.
    player->SetHealth(10.0f);
    engine.StepSeconds(3.1f);
    EXPECT_EQ(fight->AttackPatternPool.size(), 1u) << "the first attack 3 s after the start";
    engine.StepSeconds(2.0f);
    EXPECT_EQ(fight->CurrentPhase, 1);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1000.0f);

    // Twelve shots at the invulnerable head open the hint, which holds the next attack back.
    for (int i = 0; i < 12; ++i)
        head->TakeDamage(5.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_TRUE(hintObject->activeSelf());
    EXPECT_TRUE(fight->stopAttack);
    EXPECT_FLOAT_EQ(head->CurrentHealth(), 800.0f);
    // The hint has a single page, so one call finishes it.
    hint->NextPage();  // the player reads it: the attacks go on
    EXPECT_FALSE(fight->stopAttack);

    const float headLife[] = {600.0f, 400.0f, 200.0f};
    // Each round kills one tentacle, lets the head rise, and shoots it down to its next threshold.
    // Four tentacles and four thresholds make four rounds.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        engine::GameObject* tentacle = fight->TentacleSentries.front().Get();
        // Position and pointer are taken before the hit, because the dead tentacle is removed from
        // the list and the new pool must appear at its place, with the height set to 1.
        const engine::Vector3 at = tentacle->transform()->position();
        HealthOf(fight->TentacleSentries.front())
            ->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        EXPECT_EQ(fight->CurrentPhase, 2 + round);
        EXPECT_EQ(fight->TentacleSentries.size(), static_cast<std::size_t>(3 - round));
        // Must hold before back() is used on the next line.
        ASSERT_EQ(fight->suddenDeathScipts.size(), static_cast<std::size_t>(round + 1));
        const engine::Vector3 pool = fight->suddenDeathScipts.back()->transform()->position();
        EXPECT_NEAR(pool.x, at.x, 1e-3f);
        EXPECT_FLOAT_EQ(pool.y, 1.0f);
        EXPECT_NEAR(pool.z, at.z, 1e-3f);
        EXPECT_TRUE(fight->stopAttack);
        // One step is needed: the kill only sets things going, and god mode ends when the rise
        // begins.
        engine.Step();
        EXPECT_FALSE(head->GodMode) << "vulnerable once the rise starts";
        // Slightly more than the rise takes. By then the surviving tentacles are hidden as well,
        // and the head is at local height 0.
        engine.StepSeconds(2.1f);
        EXPECT_FALSE(tentacle->activeSelf());
        for (const auto& sentry : fight->TentacleSentries) EXPECT_FALSE(sentry->activeSelf());
        EXPECT_NEAR(fight->ZivorHead->transform()->localPosition().y, 0.0f, 1e-3f);

        // More than the head's whole life, but the damage is cut off at the next threshold: in the
        // first round 800 drops to 600, not to zero. In the last round the threshold is 0, so the
        // same hit kills, and no dive follows.
        head->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        if (round == 3) break;
        EXPECT_FLOAT_EQ(head->CurrentHealth(), headLife[round]) << "stops at the quarter";
        EXPECT_TRUE(head->GodMode);
        // All pools so far are told to despawn, not only the newest, since the list keeps growing
        // from round to round.
        for (const auto& attack : fight->suddenDeathScipts) EXPECT_TRUE(attack->DespawnAll);
        for (const auto& sentry : fight->TentacleSentries) {
            EXPECT_TRUE(sentry->activeSelf());
            EXPECT_TRUE(sentry->GetComponent<engine::Animator>()->GetBool("Active"));
        }
        // The dive takes about as long as the rise and ends at local height -10, ready for the
        // next round.
        engine.StepSeconds(2.1f);
        EXPECT_NEAR(fight->ZivorHead->transform()->localPosition().y, -10.0f, 1e-3f);
    }
    // The last quarter: the head dies and the end cinematic starts; its content calls Victory.
    EXPECT_FALSE(head->IsAlive());
    EXPECT_TRUE(fight->IsDead());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fight->ZivorHead->activeSelf());
    for (const auto& pattern : fight->AttackPatternPool) EXPECT_FALSE(pattern->activeSelf());
    EXPECT_EQ(victories, 0);
    // Called by hand in place of the cinematic, and twice, because a repeated call must not show
    // the victory again.
    fight->Victory();
    fight->Victory();
    EXPECT_EQ(victories, 1);
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    // Four is the fight's XpMultiplier and 100 the boss level for this player.
    EXPECT_EQ(
        PlayerData::CurrentEnemy->Experience,
        engine::Mathf::RoundToInt(
            4.0f * static_cast<float>(Quorvale::Saltreign::XP::XpManager::GetMonsterXP(100))));
    // Long enough for seven more attacks at the 4 s interval, none of which may come.
    engine.StepSeconds(30.0f);
    for (const auto& pattern : fight->AttackPatternPool)
        EXPECT_FALSE(pattern->activeSelf()) << "the attack loop is over";
}

// The stop flag works once: the attack that meets it clears it and creates nothing, and the next
// one goes ahead. StartBattle is not called, so no timed attack interferes.
TEST_F(SeaMonsterFightTest, AnAttackWhileStoppedIsSwallowedOnce) {
    Player();
    KrakenBossManager* fight = Fight();
    fight->stopAttack = true;
    fight->Attack();
    EXPECT_FALSE(fight->stopAttack);
    EXPECT_TRUE(fight->AttackPatternPool.empty());
    fight->Attack();
    ASSERT_EQ(fight->AttackPatternPool.size(), 1u);
    EXPECT_TRUE(fight->AttackPatternPool[0]->activeSelf());
}

}  // namespace
}  // namespace sea_monster_fight_test
