// The battle as the libraries below it reach it (IBattle): the battle manager's chest flag, the
// current enemy's cargo, the mission events, and the fights that the cheats end.
#include "game/missions/BattleProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/ObjectiveConditions.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/missions/TestMenus.h"

namespace battle_provider_test {
namespace {

// Calls BattleProvider first with nothing in the scene and then with the component it should
// reach, and compares the outcome with the game's own objects and events. The provider is a plain
// fixture member that is told of no object, so it has to find each battle, mission or ship created
// after it. Effects are read back through pointers, health values and listeners on the static
// events.
class BattleProviderTest : public ::testing::Test {
protected:
    BattleProviderTest() { engine::Paths::SetDataDir(dataDir.path()); }
    // Reset runs in the destructor's body, while the members still exist. They then go in reverse
    // order of declaration, so the temp folder outlives the harness.
    ~BattleProviderTest() override { engine.Reset(); }

    // H can be any health component with StartHealth and ResetHealth. The reset comes after the
    // new start value, so the ship begins with 100 current health.
    template <class H>
    static H* Ship(const char* name) {
        auto* health = engine::GameObject::Create(name)->AddComponent<H>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        return health;
    }

    engine::TempFolder dataDir{"battle-provider"};
    engine::EngineTestHarness engine{0.05f};
    BattleProvider battle;
};

TEST_F(BattleProviderTest, TheChestFlagAndTheCargoAreTheBattlesAndTheEnemysOwn) {
    EXPECT_EQ(battle.TreasureHandled(), nullptr) << "no battle";
    EXPECT_EQ(battle.CurrentEnemyCargo(), nullptr) << "no enemy";

    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine.Step();
    // Addresses are compared, not values: callers get the manager's own flag, so what they write
    // through the pointer reaches the battle. A copy with the same value would fail. The cargo
    // below follows the same rule.
    EXPECT_EQ(battle.TreasureHandled(), &manager->TreasureHandled);
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    EXPECT_EQ(battle.CurrentEnemyCargo(), &PlayerData::CurrentEnemy->Cargo);

    std::vector<const char*> raised;
    MissionEvents::OnObjectiveComplete.Add(this, [&] { raised.push_back("objective"); });
    MissionEvents::OnMissionComplete.Add(this, [&] { raised.push_back("mission"); });
    battle.ObjectiveComplete();
    battle.MissionComplete();
    EXPECT_EQ(raised, (std::vector<const char*>{"objective", "mission"}));
}

TEST_F(BattleProviderTest, TheDamageCheatsHitEveryEnemyOrThePlayerOnly) {
    battle.DamageAllEnemies(1e9f);  // an empty sea: nothing to hit
    battle.DamagePlayer(1e9f);
    EnemyHealth* first = Ship<EnemyHealth>("Enemy 1");
    EnemyHealth* second = Ship<EnemyHealth>("Enemy 2");
    PlayerHealth* player = Ship<PlayerHealth>("Player");
    engine.Step();

    // The hit is far above the 100 health of each ship, so an enemy left alive was missed, not
    // merely damaged.
    battle.DamageAllEnemies(1e9f);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_FALSE(second->IsAlive());
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 100.0f);
    // The player's ship takes the hit as any hit: at most a tenth of its hull.
    battle.DamagePlayer(1e9f);
    // A tenth of 100 is 10, so even this hit leaves at least 90; the check asks only that
    // something was lost.
    EXPECT_LT(player->CurrentHealth(), 100.0f);
}

TEST_F(BattleProviderTest, TheFailCheatFailsOnlyARunningMission) {
    battle.FailObjective();  // no mission: nothing
    engine::GameObject* go = engine::GameObject::Create("Mission");
    // The mission stays inactive until its objective is in the list, because activation starts it
    // with what it holds at that moment.
    go->SetActive(false);
    auto* mission = go->AddComponent<Mission>();
    ObjectiveConditionData timer;  // an objective that runs for a long while
    timer.ConditionType = ConditionType::TimeLimit;
    // Only one frame of 0.05 s passes before the cheat, so the limit cannot be what ends the
    // mission.
    timer.TimeLimit = 1000.0f;
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{timer}));
    go->SetActive(true);
    engine.Step();
    ASSERT_TRUE(mission->IsActive());
    int defeats = 0;
    EventManager::OnShowDefeatAnimation.Add(this, [&](std::function<void()>) { ++defeats; });
    battle.FailObjective();
    EXPECT_FALSE(mission->IsActive());
    // The mission has already ended, so this second call must not show another defeat; the count
    // stays at 1.
    battle.FailObjective();
    EXPECT_EQ(defeats, 1);
}

TEST_F(BattleProviderTest, TheWinCheatEndsOnlyAnEndlessWaveAndOpensTheMissionCompleteMenu) {
    std::vector<int> cleared;
    EventManager::OnWaveClear.Add(this, [&](int wave) { cleared.push_back(wave); });
    EXPECT_FALSE(battle.FinishEndlessWave()) << "no endless mode";

    auto* fort = engine::GameObject::Create("Fort")->AddComponent<SettlementFortDefence>();
    EXPECT_FALSE(battle.FinishEndlessWave()) << "a fort defence is won as any mission";
    // No frame runs before the next call, so the fort has to go at once; a deferred destroy would
    // leave it in the scene beside the endless manager.
    engine::Object::DestroyImmediate(fort->gameObject());
    engine::GameObject::Create("Endless")->AddComponent<EndlessManager>();
    // The wave is cleared inside the call: the event has arrived once although no frame has been
    // stepped.
    EXPECT_TRUE(battle.FinishEndlessWave());
    EXPECT_EQ(cleared.size(), 1u);

    Quorvale::UI::MenuManager* menus = missions_test::MakeMenus({"MissionComplete"});
    engine.Step();
    battle.OpenMissionCompleteMenu();
    EXPECT_TRUE(missions_test::IsOpen(menus, "MissionComplete"));
}

}  // namespace
}  // namespace battle_provider_test
