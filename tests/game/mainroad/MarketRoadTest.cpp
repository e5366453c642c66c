// The goods market on the road: the harbour's market sells goods into the ship's hold and buys
// them back for gold, its stock refills on the trusted clock, and a new run of the game reads
// the gold, the cargo and both stocks back from the save file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/scenes/Hub.h"
#include "content/scenes/Market.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/hub/market/MarketSellPage.h"
#include "game/hub/market/MarketStock.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace market_road_test {
namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::MarketBuyTab;
using Quorvale::Hub::MarketSellTab;
using Quorvale::Hub::MarketStock;

constexpr std::int64_t kSecond = 10'000'000;

class MarketRoadTest : public ::testing::Test {
protected:
    MarketRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 8642);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~MarketRoadTest() override { mainroad::TearDownRun(); }

    void StartInTheHub() { ASSERT_TRUE(mainroad::EnterHarbour(engine, finger)); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }
    static int Aboard(ItemType type) {
        return Account::Instance()->GetItemCount(InventoryType::ShipInventory, type);
    }
    static std::shared_ptr<Quorvale::Hub::ShopData> Market() {
        return engine::Resources::Load<Quorvale::Hub::ShopData>(content::MarketScenes::kMarket);
    }
    // The amount of the kind the tab's stock holds now (refilled as the page shows it).
    static int Stock(bool sellSide, ItemType type) {
        const auto market = Market();
        BuildingProgress& progress = BuildingProgress::Of(market);
        std::shared_ptr<MarketBuyTab> tab =
            sellSide ? std::static_pointer_cast<MarketBuyTab>(progress.GetMenuTab<MarketSellTab>())
                     : progress.GetMenuTab<MarketBuyTab>();
        MarketStock stock(tab, market->SaveId());
        const auto item = tab->GetMarketItem(type);
        stock.UpdateTime(item, InventoryType::ShipInventory, {});
        return stock.GetCurrentStackSize(&item, InventoryType::ShipInventory, {});
    }
    template <class Page>
    static Page* Shown() {
        for (Page* page : engine::Object::FindObjectsOfType<Page>()) {
            if (typeid(*page) == typeid(Page)) return page;
        }
        return nullptr;
    }

    engine::TempFolder dataDir{"marketroad"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(MarketRoadTest, GoodsBoughtIntoTheHoldAreSoldBackAndTheStockRefillsAcrossARestart) {
    StartInTheHub();
    Account::Instance()->SetHardCurrency(1000);
    int sales = 0;
    EconomyEvents::OnSellItems.Add(this, [&sales](int total) { sales += total; });

    // The market's button opens its buy page; the first goods of the open tier are selected.
    Press("MarketButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShopMenu"; }, 30 * 2)) << Menu();
    auto* buy = Shown<Quorvale::Hub::MarketBuyPage>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->CurrentSelected(), 0) << "the first row, Lumber";
    ASSERT_NE(road::Finger::Shown("MarketRow_Lumber"), nullptr);
    EXPECT_EQ(road::Finger::Shown("MarketRow_Silk"), nullptr) << "only the market's goods";

    // Fifty bolts of cloth for the hold: the whole stock of the kind.
    Press("ToShip");
    EXPECT_EQ(buy->CurrentInventory(), InventoryType::ShipInventory);
    Press("MarketRow_Cloth");
    Press("AddAll");
    EXPECT_EQ(buy->TotalCost(), 50 * 8);
    EXPECT_EQ(buy->BuyButton->Text()->text(), "400");
    Press("MarketTrade");
    EXPECT_EQ(Account::Instance()->HardCurrency(), 600);
    EXPECT_EQ(Aboard(ItemType::Cloth), 50);
    EXPECT_EQ(Stock(false, ItemType::Cloth), 0);
    EXPECT_EQ(buy->TotalCost(), 0) << "the cart is emptied";

    // Two minutes on the trusted clock bring two bolts back to the stall.
    now += 120 * kSecond;
    engine.Step(2);
    EXPECT_EQ(Stock(false, ItemType::Cloth), 2);
    EXPECT_EQ(buy->MarketCurrentItem->MaxShopAmount(), 2) << "the panel's shop limit follows";

    // The sell page buys the cloth back out of the hold at half the price.
    Press("MarketSellTab");
    auto* sell = Shown<Quorvale::Hub::MarketSellPage>();
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(sell->isActiveAndEnabled());
    Press("ToShip");
    Press("MarketSellRow_Cloth");
    Press("AddAll");
    EXPECT_EQ(sell->TotalCost(), 50 * 4);
    Press("MarketTrade");
    EXPECT_EQ(Account::Instance()->HardCurrency(), 800);
    EXPECT_EQ(sales, 200);
    EXPECT_EQ(Aboard(ItemType::Cloth), 0);
    EXPECT_EQ(Stock(true, ItemType::Cloth), 50) << "the market takes 50 more";

    // Back in the harbour both pages forget the hold: the next visit trades with the warehouse.
    Press("Close");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();
    EXPECT_EQ(sell->ToggleGroup->SelectedIndex(), 0);
    Press("MarketButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShopMenu"; }, 30 * 2)) << Menu();
    Press("MarketBuyTab");
    EXPECT_EQ(buy->CurrentInventory(), InventoryType::HubInventory);
    EXPECT_EQ(buy->ToggleGroup->SelectedIndex(), 0);

    // The harbour is left for a while (the profile saves); a new run reads it all back.
    EventManager::ApplicationPause();
    // What this run still changes in memory is not read back.
    Account::Instance()->AddInventoryItem(InventoryType::ShipInventory,
                                          InventoryItem(ItemType::Cloth, 7));
    mainroad::ReadSaveAgain();
    Account::Instance()->Load();  // the profile of the new run
    engine.Step(2);
    now += 60 * kSecond;
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", -1), 800);
    EXPECT_EQ(Aboard(ItemType::Cloth), 0);
    EXPECT_EQ(Stock(false, ItemType::Cloth), 3) << "the refill goes on from the saved stamp";
    EXPECT_EQ(Stock(true, ItemType::Cloth), 51);
}

}  // namespace
}  // namespace market_road_test
