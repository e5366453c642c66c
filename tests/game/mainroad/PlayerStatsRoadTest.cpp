// The harbour's bars of the player's ship: the hull whole after the harbour's repair, the crew
// aboard over the ship's capacity, and the cargo's stacks over its slots, redrawn when the
// harbour announces a changed inventory or crew.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/api/InventoryItem.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/PlayerStatsUI.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadRun.h"

namespace player_stats_road_test {
namespace {

class PlayerStatsRoadTest : public ::testing::Test {
protected:
    PlayerStatsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 4321);
        engine::Screen::SetResolution(1280, 720);
    }
    ~PlayerStatsRoadTest() override { mainroad::TearDownRun(); }

    engine::TempFolder dataDir{"playerstatsroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(PlayerStatsRoadTest, TheHarbourBarsShowTheHullCrewAndCargoOfTheShip) {
    Account* account = Account::Instance();
    account->ShipInventory.SetProperty({});
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    auto* stats = engine::Object::FindObjectOfType<PlayerStatsUI>();
    ASSERT_NE(stats, nullptr) << "the harbour's main menu shows the ship's bars";
    ASSERT_TRUE(road::Finger::Shown("HullBar") && road::Finger::Shown("CrewBar") &&
                road::Finger::Shown("CargoBar"));
    EXPECT_FLOAT_EQ(stats->healthBar->fillAmount(), 1.0f) << "repaired on arrival";
    const int max = PlayerShipData::MaxCrew();
    ASSERT_GT(max, 0);
    EXPECT_FLOAT_EQ(stats->crewBar->fillAmount(),
                    static_cast<float>(ShipProfile::Get().CurrentCrew()) / static_cast<float>(max));
    EXPECT_FLOAT_EQ(stats->cargoBar->fillAmount(), 0.0f) << "an empty hold";
    ASSERT_GT(stats->cargoSlots, 1.0f);

    // Two stacks come aboard; the notice redraws the cargo bar.
    account->ShipInventory.SetProperty({std::make_shared<InventoryItem>(ItemType::Rum, 5),
                                        std::make_shared<InventoryItem>(ItemType::Silk, 3)});
    HubEvents::InventoryUpdated();
    EXPECT_FLOAT_EQ(stats->cargoBar->fillAmount(), 2.0f / stats->cargoSlots);

    // Half the crew leaves; the crew notice redraws its bar.
    ShipProfile::Get().SetCurrentCrew(max / 2);
    HubEvents::CrewUpdated();
    EXPECT_FLOAT_EQ(stats->crewBar->fillAmount(),
                    static_cast<float>(max / 2) / static_cast<float>(max));
}

}  // namespace
}  // namespace player_stats_road_test
