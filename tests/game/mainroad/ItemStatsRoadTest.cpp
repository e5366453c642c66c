// A battle against a level-10 encounter as the scene loader puts it together: the AI ships
// that put to sea take the combat stat formulas for that level on their own form's modifiers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/scenes/Battle.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadRun.h"

namespace item_stats_road_test {
namespace {

class ItemStatsRoadTest : public ::testing::Test {
protected:
    ~ItemStatsRoadTest() override { mainroad::TearDownRun(); }

    // The battle of an encounter of `level`, loaded as the world map starts it.
    std::vector<Enemy*> SailAgainst(int level) {
        mainroad::PrepareRun(dataDir.path(), 99);
        // The main ship and its escorts, all of the encounter's level.
        auto encounter = MissionMap::Encounters::ForLevel(level, false, false);
        encounter->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>();
        encounter->MainShipTypeLevel->level = level;
        encounter->Adds =
            std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
        for (int i = 1; i < content::Battle::kEncounterShips; ++i) {
            auto escort = std::make_shared<MissionMap::ShipTypeLevel>();
            escort->level = level;
            encounter->Adds->push_back(escort);
        }
        PlayerData::CurrentEnemy = encounter;
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        const bool afloat = engine.StepUntil(
            [] {
                return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                       !engine::Object::FindObjectsOfType<Enemy>().empty();
            },
            30 * 20);
        EXPECT_TRUE(afloat) << "the battle loaded and the encounter put to sea";
        engine.Step(2);  // the ships' Start: hulls spawned, stats taken
        return engine::Object::FindObjectsOfType<Enemy>();
    }

    engine::TempFolder dataDir{"itemstats"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(ItemStatsRoadTest, ALevelTenEncounterSailsWithTheLevelsHealthAndDamage) {
    const std::vector<Enemy*> ships = SailAgainst(10);
    ASSERT_EQ(static_cast<int>(ships.size()), content::Battle::kEncounterShips);
    EXPECT_FLOAT_EQ(Account::Instance()->DynamicDifficulty(), 1.0f) << "a fresh profile";
    for (Enemy* ship : ships) {
        EXPECT_EQ(ship->Level(), 10);
        ASSERT_NE(ship->Data, nullptr);
        std::shared_ptr<StatsModifierData> stats = ship->EntityStats();
        ASSERT_NE(stats, nullptr);
        // The form's own bases (damage 10, health 400), one percent per level above 1 and the
        // combat level's 7.42 percentage points on damage and health.
        EXPECT_FLOAT_EQ(stats->LevelBonusBase(), 9.0f);
        EXPECT_NEAR(stats->HealthMultiplier(), 7.422f, 0.001f);
        EXPECT_NEAR(stats->Health(), 400.0f * 1.09f * 1.07422f, 0.05f);
        EXPECT_NEAR(stats->Damage(), 10.0f * 1.09f * 1.07422f, 0.005f);
        ASSERT_NE(ship->health(), nullptr);
        EXPECT_FLOAT_EQ(ship->health()->StartHealth, stats->Health()) << "the hull takes it";
    }
}

}  // namespace
}  // namespace item_stats_road_test
