// The map's enemy generator: the level band around the profile's level, and the faction form.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/worldmap/MissionMapShipData.h"
#include "tests/game/quests/QuestsFixture.h"

namespace mission_map_ship_data_test {
namespace {

using MissionMap::MissionMapShipData;

TEST(MissionMapShipDataTest, EnemyLevelsLieInTheBandAroundThePlayersLevel) {
    struct Case {
        int player;
        int low, high;  // both included
    };
    // round(0.75 x L) to max(round(1.5 x L), 5) - 1, halves to even: 7.5 gives 8.
    const Case cases[] = {{0, 0, 4}, {1, 1, 4}, {3, 2, 4}, {10, 8, 14}, {30, 22, 44}};
    engine::Random::InitState(77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(MissionMapShipData::DrawLevel(c.player));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every level comes up";
    }
}

class MissionMapShipDataProfileTest : public quests_test::QuestsTest {};

TEST_F(MissionMapShipDataProfileTest, TheGeneratedEncounterIsMadeForTheDrawnLevel) {
    engine::LogCapture quiet;  // hulls of this catalogue carry no ship data
    SetLevel(10);
    engine::Random::InitState(4);
    for (int i = 0; i < 20; ++i) {
        auto e = MissionMapShipData::GenerateShip();
        // The level bar places the force in the band around the level it was made for.
        const long madeFor =
            std::lround(static_cast<float>(e->TotalLevel) + 3.0f - 6.0f * e->LevelBarAmount);
        EXPECT_GE(madeFor, 8);
        EXPECT_LE(madeFor, 14);
    }
    auto french = MissionMapShipData::GenerateShip(Factions::French);
    EXPECT_EQ(french->Faction, Factions::French);
    EXPECT_EQ(french->Name.rfind("Le ", 0), 0u) << french->Name;
}

}  // namespace
}  // namespace mission_map_ship_data_test
