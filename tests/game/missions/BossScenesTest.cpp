// The boss scenes as the content builds them: the sea monster starts its fight on the first
// frame and ends it with the victory; the boss wave's awakening brings the first wave.
#include <gtest/gtest.h>

#include "content/scenes/BossScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/Physics.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/KrakenBossManager.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/kinds/BossWaveMission.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/TutorialChapter.h"
#include "game/ships/damage/PlayerHealth.h"

namespace boss_scenes_test {
namespace {

using namespace Quorvale::Saltreign::Bosses;

// Loads the two boss scenes around a player that already exists and plays them by stepping time.
// The constructor registers types and physics, then builds the player and keeps it through the
// scene load. Each test finds the scene's fight or mission after two frames, lets it run and then
// forces its next stage with a direct call or a huge hit.
class BossScenesTest : public ::testing::Test {
protected:
    BossScenesTest() {
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        auto* go = engine::GameObject::Create("Player");
        // Start health is set while the object is inactive, so the component wakes with 1000 and
        // not with its default.
        go->SetActive(false);
        go->transform()->SetPosition({0.0f, 0.0f, -250.0f});
        auto* player = go->AddComponent<PlayerHealth>();
        player->StartHealth = 1000.0f;
        go->SetActive(true);
        player->ResetHealth();
        // The tests load their scene in the default mode, which clears the current one; without
        // this the player would go with it.
        engine::Object::DontDestroyOnLoad(go);
    }
    // The victory listener is added without an owner and refers to a local of its test, so it must
    // be dropped before another test raises the event.
    ~BossScenesTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }
    engine::EngineTestHarness engine{0.05f};
};

TEST_F(BossScenesTest, TheSeaMonsterRisesWithItsRingAndItsEndCinematicWins) {
    int victories = 0;
    EventManager::OnShowVictoryAnimation.Add([&victories](std::function<void()>) { ++victories; });
    engine::SceneManager::LoadScene(content::BossScenes::kSeaMonster);
    engine.Step(2);
    auto* fight = engine::Object::FindObjectOfType<Kraken::KrakenBossManager>();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(fight->ZivorHead);
    EXPECT_EQ(fight->TentacleSentries.size(), 4u);
    EXPECT_FALSE(fight->AttackTheTentacles->gameObject()->activeSelf());
    engine.StepSeconds(5.0f);
    EXPECT_EQ(fight->CurrentPhase, 1);
    EXPECT_FALSE(fight->AttackPatternPool.empty()) << "attacking from 3 s on";
    fight->StartEndCinematic();
    // The event is raised within StartEndCinematic itself, as no frame runs in between.
    EXPECT_EQ(victories, 1);
}

TEST_F(BossScenesTest, TheBossWaveAwakensAndCallsItsFirstWave) {
    engine::SceneManager::LoadScene(content::BossScenes::kBossWave);
    engine.Step(2);
    auto* mission = engine::Object::FindObjectOfType<BossWaveMission>();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);
    EXPECT_TRUE(mission->currentEnemies.empty());
    engine.StepSeconds(12.0f);
    EXPECT_EQ(mission->currentEnemies.size(), 3u);
    for (const auto& member : mission->currentEnemies)
        member->TakeDamage(1e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    // The wave counts as finished with its third kill, in the same call.
    EXPECT_EQ(mission->wavenumber, 1);
    mission->boss->StartHealth = 300.0f;  // the player's ship here deals no damage of its own
    mission->boss->ResetHealth();
    mission->boss->TakeDamage(1e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    // One blow cannot pass a section end: the hit of 1e9 takes only a third, 300 - 100 = 200.
    EXPECT_FLOAT_EQ(mission->boss->CurrentHealth(), 200.0f);
    EXPECT_EQ(mission->currentEnemies.size(), 5u) << "a section end calls the next wave";
}

}  // namespace
}  // namespace boss_scenes_test
