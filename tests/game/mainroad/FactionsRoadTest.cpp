// Faction affinity on the road: the assembled game carries the nations of the settlement data,
// and the ships the player sinks cost their nation's standing, stored at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/Database.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/factions/NationsManager.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadRun.h"

namespace factions_road_test {
namespace {

using Quorvale::Quests::NationsManager;

// The tests check the nations' catalogue and then the standing lost by sinking a real encounter.
// Standing is held by a static manager and kept in the player's save, so each test starts from a
// freshly prepared run.
class FactionsRoadTest : public ::testing::Test {
protected:
    FactionsRoadTest() { mainroad::PrepareRun(dataDir.path(), 4321); }
    ~FactionsRoadTest() override { mainroad::TearDownRun(); }

    engine::TempFolder dataDir{"factionsroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(FactionsRoadTest, TheCatalogueCarriesEveryNation) {
    const SettlementGlobalData* data = NationsManager::Settings();
    ASSERT_NE(data, nullptr);
    // Covers faction values 1 to 7; the number is printed to show which one fails.
    for (int f = 1; f <= 7; ++f) {
        EXPECT_NE(data->GetNationsInfo(static_cast<Factions>(f)), nullptr) << f;
        EXPECT_FALSE(NationsManager::GetFactionName(static_cast<Factions>(f), false).empty()) << f;
    }
    EXPECT_EQ(NationsManager::GetAffinityRankName(0.5f), "Neutral");
}

TEST_F(FactionsRoadTest, SunkShipsCostTheirNationsStanding) {
    const auto record = content::Battle::RoadEncounter();
    ASSERT_TRUE(mainroad::FightRecord(engine, record));
    const Factions faction = record->Faction;
    ASSERT_NE(faction, Factions::None);
    // The list is taken before the sinking because its size is needed afterwards.
    const auto ships = mainroad::Afloat();
    const float step = NationsManager::GetAffinityReward();
    // With a step of zero the sum below would hold even if no standing were lost.
    ASSERT_GT(step, 0.0f);
    for (Enemy* ship : ships) {
        ship->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                   ship->health()->transform()->position(), nullptr, nullptr);
    }
    engine.Step(2);
    // Every ship costs one step from 0.5: with a step of 0.02 and three ships, 0.44 is left. The
    // tolerance absorbs float rounding.
    EXPECT_NEAR(NationsManager::GetAffinity(faction, 0.5f),
                0.5f - step * static_cast<float>(ships.size()), 1e-4f);
    // Stored at once: a fresh read of the store sees the same standing.
    const float now = NationsManager::GetAffinity(faction, 0.5f);
    // Drops what the manager holds in memory, so the next read must come from the store; an
    // unsaved loss would show up as a different standing.
    NationsManager::Unload();
    EXPECT_NEAR(NationsManager::GetAffinity(faction, 0.5f), now, 1e-4f);
    EXPECT_FALSE(SecurePlayerPrefs::GetString(NationsManager::kSaveKey, "").empty());
}

}  // namespace
}  // namespace factions_road_test
