// The harbour's upgrades on the road: a building upgrades through its upgrade page on the test
// clock, paying the goods it asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Hub.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/menus/Building.h"
#include "game/hub/pages/HubMenuUpgrade.h"
#include "game/items/hub/HubResourceItem.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::HubMenuUpgrade;

constexpr std::int64_t kSecond = 10'000'000;

class HubUpgradesRoadTest : public ::testing::Test {
protected:
    HubUpgradesRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~HubUpgradesRoadTest() override { mainroad::TearDownRun(); }

    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }

    engine::TempFolder dataDir{"hubupgrades"};
    std::int64_t now = 638'000'000'000'000'000;  // the trusted clock, UTC ticks
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HubUpgradesRoadTest, TheWarehouseUpgradesThroughItsPage) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    auto* warehouse = engine::Object::FindObjectOfType<Quorvale::Hub::Building>();
    ASSERT_NE(warehouse, nullptr);
    const auto data = warehouse->menuData;
    ASSERT_EQ(BuildingProgress::Of(data).GetLevel(), 0);
    const std::vector<InventoryItem> needed = HubMenuUpgrade::Requirements(data);
    ASSERT_FALSE(needed.empty());

    ASSERT_TRUE(Press("WarehouseButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    ASSERT_TRUE(Press("UpgradeButton"));
    auto* page = engine::Object::FindObjectOfType<HubMenuUpgrade>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(road::Finger::Shown("UpgradeMenu"));
    // Nothing held yet: the grey button, which takes no press.
    EXPECT_TRUE(road::Finger::Shown("UpgradeInactive"));
    EXPECT_FALSE(road::Finger::Shown("UpgradeActive"));
    ASSERT_EQ(page->Rows().size(), needed.size());
    EXPECT_EQ(page->Rows()[0]->AmountText->text(),
              "<color=red>0</color>/" + std::to_string(static_cast<int>(needed[0].Amount)));

    // The goods arrive in the warehouse (as from the market): the page follows at once.
    Account* account = Account::Instance();
    InventoryItemList stock;
    for (const InventoryItem& item : needed)
        stock.push_back(std::make_shared<InventoryItem>(item.Type, item.Amount + 5.0f));
    account->HubInventory.SetProperty(stock);
    engine.Step();
    ASSERT_TRUE(road::Finger::Shown("UpgradeActive"));
    ASSERT_TRUE(Press("UpgradeActive"));
    for (const InventoryItem& item : needed)
        EXPECT_EQ(account->GetItemCount(InventoryType::HubInventory, item.Type), 5);
    ASSERT_TRUE(BuildingProgress::Of(data).UpgradeActive());
    const int seconds = data->BuildTimeInSeconds.at(0);
    EXPECT_TRUE(road::Finger::Shown("UpgradeTimer"));
    EXPECT_EQ(page->TimerText->text(), HubMenuUpgrade::FormatCountdown(seconds * kSecond));
    EXPECT_FALSE(road::Finger::Shown("UpgradeActive"));

    // The time passes on the trusted clock: the building reaches its next level and the page
    // shows the next upgrade's requirements.
    now += seconds * kSecond;
    engine.Step(2);
    EXPECT_EQ(BuildingProgress::Of(data).GetLevel(), 1);
    EXPECT_EQ(warehouse->curLevel, 1);
    EXPECT_FALSE(road::Finger::Shown("UpgradeTimer"));
    EXPECT_TRUE(road::Finger::Shown("UpgradeInactive"));
    const auto next = HubMenuUpgrade::Requirements(data);
    ASSERT_FALSE(next.empty());
    EXPECT_GT(next[0].Amount, needed[0].Amount);
}

}  // namespace
