/*
 * Drives whole market pages by button presses and checks which tiers and rows are open, what the
 * cart costs and how much room it takes, what a trade does to gold, goods, stock, events and the
 * save, and how a limited stock grows back. Each test sets up the tabs and the account, makes a
 * page with the fixture, then fills the cart and trades. Stock is checked through a separate
 * MarketStock made from the same tab and save id, not through the page's own object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/market/MarketStock.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/firebase/IAnalytics.h"
#include "tests/game/hub/market/MarketPageFixture.h"

namespace market_test::market_pages_test {
namespace {

using Quorvale::Hub::MarketResourceList;
using Quorvale::Hub::MarketStock;
using Quorvale::Hub::TradeAction;
using State = MarketResourceItem::StateType;

// The analytics events as "name label" lines (the label is the one parameter's name).
class Events : public platform::firebase::IAnalytics {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name,
                  const std::vector<platform::firebase::Parameter>& parameters) override {
        // Just the first parameter's name is kept. The empty check matters because front() on an
        // empty list is undefined.
        lines.push_back(name + (parameters.empty() ? "" : " " + parameters.front().name));
    }
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    // Kept in order of arrival; the tests compare the whole list, so an extra, missing or swapped
    // event fails them.
    std::vector<std::string> lines;
};

TEST_F(MarketPageTest, TiersOpenWithTheBuildingsLevel) {
    // The goods are listed with the highest tier first, yet headers must come out by rising tier
    // and rows in the balance asset's order. Tiers count from 0: at building level 1, goods of
    // tier 0 and 1 are open, and those of tier 2 sit under the header naming tier 3.
    BuyTab().ItemMultipliere = {Goods(ItemType::Iron, 2), Goods(ItemType::Cloth, 1),
                                Goods(ItemType::Lumber, 0)};
    SellTab().ItemMultipliere = BuyTab().ItemMultipliere;
    Quorvale::Hub::BuildingProgress::Of(building).UpgradeShop();  // level 1, no build time
    ASSERT_EQ(Quorvale::Hub::BuildingProgress::Of(building).GetLevel(), 1);

    BuyPage* buy = MakeBuyPage();
    ASSERT_EQ(buy->Tiers().size(), 3u);
    EXPECT_EQ(buy->Tiers()[0]->TierText->text(), "Tier 1");
    EXPECT_EQ(buy->Tiers()[1]->TierText->text(), "Tier 2");
    EXPECT_EQ(buy->Tiers()[2]->TierText->text(), "<color=#FF0000FF>Unlocks at tier 3</color> ");
    const auto& rows = buy->Rows();  // in the balance asset's order: Lumber, Cloth, Iron
    EXPECT_EQ(rows[0]->CurrentState, State::Selected) << "the first row of the open tiers";
    EXPECT_EQ(rows[1]->CurrentState, State::UnLocked);
    EXPECT_EQ(rows[2]->CurrentState, State::Locked);
    EXPECT_EQ(rows[2]->transform()->parent(), buy->Tiers()[2]->transform());
    EXPECT_TRUE(buy->MarketCurrentItem->Active());

    // A sell tab that keeps no stock opens every row and every header.
    SellPage* sell = MakeSellPage();
    // rfind with position 0 asks whether the text starts with the word; a locked header starts
    // with its colour tag instead.
    for (const auto& tier : sell->Tiers())
        EXPECT_EQ(tier->TierText->text().rfind("Tier ", 0), 0u) << tier->TierText->text();
    EXPECT_NE(sell->Rows()[2]->CurrentState, State::Locked);

    // A market whose goods all lie above the building's level: the trade panel stays off.
    BuyTab().ItemMultipliere = {Goods(ItemType::Iron, 2)};
    account->AccountChanged();
    EXPECT_FALSE(buy->MarketCurrentItem->Active());
    BuyTab().ItemMultipliere.clear();
    account->AccountChanged();
    EXPECT_FALSE(buy->MarketCurrentItem->Active()) << "no goods at all";
}

TEST_F(MarketPageTest, TheSelectionStaysForTheSameBuildingOnly) {
    BuyPage* buy = MakeBuyPage();
    buy->Rows()[2]->Button->onClick.Invoke();
    EXPECT_EQ(buy->CurrentSelected(), 2);
    EXPECT_EQ(buy->MarketCurrentItem->ItemType(), ItemType::Iron);
    account->AccountChanged();  // a profile change refreshes the list
    EXPECT_EQ(buy->CurrentSelected(), 2);
    EXPECT_EQ(buy->Rows()[2]->CurrentState, State::Selected);

    auto other = MakeBuilding("OtherMarket");
    other->GetMenuTab<MarketBuyTab>(0)->ItemMultipliere = {Goods(ItemType::Cloth, 0)};
    buy->SetMenuData(other);
    // The index counts hidden rows too: lumber is not sold here but keeps index 0, so cloth is at
    // 1.
    EXPECT_EQ(buy->CurrentSelected(), 1) << "another building: its first open row";
    EXPECT_TRUE(buy->Rows()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(buy->Rows()[2]->gameObject()->activeSelf()) << "not sold here";
}

TEST_F(MarketPageTest, TotalsAndTheTradeButton) {
    struct Case {
        const char* name;
        InventoryType inventory;
        int level;  // the player's level
        std::vector<std::pair<ItemType, int>> owned, cart;
        bool refresh;  // a list refresh re-clamps the cart
        // The cost covers the cart alone, while items and slots also count what is held: 60 lumber
        // held and 6 cloth in the cart make 66 items, but a cost of 48.
        int cost, items, slots;
        bool button;
    };
    // Slots are counted for each kind and rounded up at 13 units a slot: 27 lumber take 3, and 14
    // of each of three kinds take 6, although 42 units would fit by number. In the first case
    // level 2 gives room for 110, so 90 held leave 20 of the 50 wanted; its 9 slots do not switch
    // the button off, as the limit of 5 belongs to the ship.
    const Case cases[] = {
        {"the warehouse cart is clamped to the room left",
         InventoryType::HubInventory,
         2,
         {{ItemType::Cloth, 90}},
         {{ItemType::Cloth, 50}},
         true,
         20 * 8,
         110,
         9,
         true},
        {"27 units in 3 slots",
         InventoryType::ShipInventory,
         0,
         {},
         {{ItemType::Lumber, 27}},
         false,
         27 * 4,
         27,
         3,
         true},
        {"the whole hold",
         InventoryType::ShipInventory,
         0,
         {},
         {{ItemType::Lumber, 65}},
         false,
         65 * 4,
         65,
         5,
         true},
        {"past 65 units",
         InventoryType::ShipInventory,
         0,
         {{ItemType::Lumber, 60}},
         {{ItemType::Cloth, 6}},
         false,
         6 * 8,
         66,
         6,
         false},
        {"past 5 slots",
         InventoryType::ShipInventory,
         0,
         {},
         {{ItemType::Lumber, 14}, {ItemType::Cloth, 14}, {ItemType::Iron, 14}},
         false,
         14 * (4 + 8 + 12),
         42,
         6,
         false},
        {"an empty cart", InventoryType::HubInventory, 0, {}, {}, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account->GetInventoryItem(InventoryType::HubInventory).clear();
        account->GetInventoryItem(InventoryType::ShipInventory).clear();
        for (auto [type, amount] : c.owned)
            account->GetInventoryItem(c.inventory)
                .push_back(std::make_shared<InventoryItem>(type, amount));
        capacity.Level = c.level;
        BuyPage* buy = MakeBuyPage();
        buy->ToggleGroup->ButtonOnClick(c.inventory == InventoryType::ShipInventory ? 1 : 0);
        ASSERT_EQ(buy->CurrentInventory(), c.inventory);
        for (auto [type, amount] : c.cart) PutInCart(buy, type, amount);
        if (c.refresh) buy->UpdateList(false);
        EXPECT_EQ(buy->TotalCost(), c.cost);
        EXPECT_EQ(buy->TotalItems(), c.items);
        EXPECT_EQ(buy->TotalSlots(), c.slots);
        EXPECT_EQ(buy->BuyButton->Interactable(), c.button);
        EXPECT_EQ(buy->BuyButton->Text()->text(), std::to_string(c.cost));
        if (c.inventory == InventoryType::ShipInventory) {
            EXPECT_EQ(buy->ShipHold->text(), std::to_string(c.items) + "/65");
        }
        // Earlier pages stay in the scene and share the account, so each is switched off before
        // the next case.
        buy->gameObject()->SetActive(false);
    }
}

TEST_F(MarketPageTest, WithoutAShipTheHoldHasNoRoomAndNoSlots) {
    capacity.CargoUpgrade = 0.0f;
    capacity.ShipInventorySpace = 0;
    account->GetInventoryItem(InventoryType::ShipInventory)
        .push_back(std::make_shared<InventoryItem>(ItemType::Lumber, 10));
    BuyPage* buy = MakeBuyPage();
    buy->ToggleGroup->ButtonOnClick(1);
    PutInCart(buy, ItemType::Cloth, 5);
    // With no units a slot, the 10 held and 5 wanted count as 0 slots. A reading of 0/0 is not
    // past a limit, so the button is checked on its own.
    EXPECT_EQ(buy->TotalSlots(), 0);
    EXPECT_EQ(buy->ShipSlots->text(), "0/0");
    EXPECT_FALSE(buy->BuyButton->Interactable());
}

TEST_F(MarketPageTest, APurchasePaysAddsTakesFromTheStockAndSaves) {
    BuyTab().MarketType = MarketType::LimitedStackSize;
    // Half of the 250 stock makes 125 cloth, and lumber has the full 250, so 20 and 200 both lie
    // within the stock.
    BuyTab().ItemMultipliere = {Goods(ItemType::Cloth, 0, 0.5f), Goods(ItemType::Lumber, 0)};
    account->SetHardCurrency(1000);
    auto analytics = std::make_shared<Events>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    int bought = -1, trades = 0, updates = 0;
    // The total passed on is the gold paid, 960, not a number of units.
    BuyPage::OnBuyItems.Add([&bought](int total, const InventoryItemList&) { bought = total; });
    MarketResourceList::OnItemTrade.Add(
        [&trades](const InventoryItem&, TradeAction action, Factions faction) {
            EXPECT_EQ(action, TradeAction::Buy);
            EXPECT_EQ(faction, Factions::None);
            ++trades;
        });
    HubEvents::OnInventoryUpated.Add(this, [&updates] { ++updates; });

    BuyPage* buy = MakeBuyPage();
    PutInCart(buy, ItemType::Cloth, 20);
    PutInCart(buy, ItemType::Lumber, 200);
    ASSERT_EQ(buy->TotalCost(), 20 * 8 + 200 * 4);
    buy->BuyButton->onClick.Invoke();
    EXPECT_EQ(account->HardCurrency(), 1000 - 960);
    EXPECT_EQ(bought, 960);
    EXPECT_EQ(trades, 20) << "one per cart entry";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Held(InventoryType::HubInventory, ItemType::Cloth), 20);
    EXPECT_EQ(Held(InventoryType::HubInventory, ItemType::Lumber), 100) << "the warehouse's room";
    // Events follow the balance asset's order, so lumber comes first although cloth went into the
    // cart first. The label gives a band rather than the exact amount: 20 is reported as <25.
    EXPECT_EQ(analytics->lines,
              (std::vector<std::string>{"Bought_Produce Lumber> 200", "Bought_Produce Cloth <25"}));
    EXPECT_EQ(buy->TotalCost(), 0) << "the cart is emptied";
    // The page and the account pointer belong to the run that ended, so from here on the test uses
    // just the building and a new stock.
    NewRun();  // the stock read back from the store
    MarketStock stock(building->GetMenuTab<MarketBuyTab>(0), "TestMarket");
    const auto cloth = BuyTab().GetMarketItem(ItemType::Cloth);
    // 125 less the 20 bought. The test clock has not moved, so nothing has grown back.
    EXPECT_EQ(stock.GetCurrentStackSize(&cloth, InventoryType::HubInventory, capacity), 105);
}

TEST_F(MarketPageTest, TooLittleGoldChangesNothingButStillSaves) {
    BuyTab().MarketType = MarketType::LimitedStackSize;
    account->SetHardCurrency(10);
    int updates = 0;
    HubEvents::OnInventoryUpated.Add(this, [&updates] { ++updates; });
    BuyPage* buy = MakeBuyPage();
    PutInCart(buy, ItemType::Cloth, 20);
    // Making the page and filling the cart have written nothing yet, so the value found after the
    // press must come from the press.
    ASSERT_EQ(SecurePlayerPrefs::GetString("TestMarket_MarketBuyTab", "none"), "none");
    buy->BuyButton->onClick.Invoke();
    EXPECT_EQ(account->HardCurrency(), 10);
    EXPECT_EQ(Held(InventoryType::HubInventory, ItemType::Cloth), 0);
    EXPECT_EQ(buy->TotalCost(), 160) << "the cart stays";
    EXPECT_NE(SecurePlayerPrefs::GetString("TestMarket_MarketBuyTab", "none"), "none");
    EXPECT_EQ(updates, 1);
    MarketStock stock(building->GetMenuTab<MarketBuyTab>(0), "TestMarket");
    EXPECT_TRUE(stock.Items().empty());
}

TEST_F(MarketPageTest, ASalePaysTakesTheGoodsAndEmptiesTheCartAtTheNextRefresh) {
    SellTab().MarketType = MarketType::LimitedStackSize;
    SellTab().ItemMultipliere = {Goods(ItemType::Cloth, 0, 0.2f)};  // takes 50
    account->SetHardCurrency(0);
    for (auto [type, amount] : {std::pair{ItemType::Cloth, 30}, std::pair{ItemType::Lumber, 5}})
        account->AddInventoryItem(InventoryType::HubInventory, InventoryItem(type, amount));
    auto analytics = std::make_shared<Events>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    int sold = 0;
    EconomyEvents::OnSellItems.Add(this, [&sold](int total) { sold += total; });

    SellPage* sell = MakeSellPage();
    PutInCart(sell, ItemType::Cloth, 12);
    // 30 cloth and 5 lumber held, less the 12 cloth to be sold.
    EXPECT_EQ(sell->TotalItems(), 23) << "what stays after the sale";
    ASSERT_EQ(sell->TotalCost(), 12 * 4);
    sell->BuyButton->onClick.Invoke();
    EXPECT_EQ(account->HardCurrency(), 48);
    EXPECT_EQ(sold, 48);
    EXPECT_EQ(Held(InventoryType::HubInventory, ItemType::Cloth), 18);
    EXPECT_EQ(analytics->lines,
              (std::vector<std::string>{"Sell Produce Lumber <10", "Sell Produce Cloth <25"}))
        << "held goods are reported even unsold; goods neither held nor sold are not";
    MarketStock stock(building->GetMenuTab<MarketSellTab>(0), "TestMarket");
    const auto cloth = SellTab().GetMarketItem(ItemType::Cloth);
    // The market takes 0.2 x 250 = 50 cloth in all, and 12 are sold, so it takes 38 more.
    EXPECT_EQ(stock.GetCurrentStackSize(&cloth, InventoryType::HubInventory, capacity), 38);

    // Goods put into the sell cart after the sale go at the next refresh.
    PutInCart(sell, ItemType::Cloth, 5);
    EXPECT_EQ(sell->TotalCost(), 20);
    // Switching to the ship and back refreshes the list without a trade, and that clears the cart.
    sell->ToggleGroup->ButtonOnClick(1);
    sell->ToggleGroup->ButtonOnClick(0);
    EXPECT_EQ(sell->TotalCost(), 0);
}

TEST_F(MarketPageTest, TheLimitedStockRefillsOnThePageEveryFrame) {
    BuyTab().MarketType = MarketType::LimitedStackSize;
    BuyTab().ItemMultipliere = {Goods(ItemType::Cloth, 0, 0.2f)};
    account->SetHardCurrency(1000);
    BuyPage* buy = MakeBuyPage();
    buy->Rows()[1]->Button->onClick.Invoke();
    // The whole stock, 0.2 x 250 = 50, for 400 gold, which leaves 0 to buy.
    PutInCart(buy, ItemType::Cloth, 50);
    buy->BuyButton->onClick.Invoke();
    ASSERT_EQ(buy->MarketCurrentItem->MaxShopAmount(), 0);
    // At one unit a minute 90 seconds make one whole unit; the half is not shown.
    now += 90 * kSecond;
    // The frame lets the open page catch up with the clock; no profile change or press is
    // involved.
    engine.Step();
    EXPECT_EQ(buy->MarketCurrentItem->MaxShopAmount(), 1);
    EXPECT_EQ(buy->Rows()[1]->StackAmount(), 1);
}

}  // namespace
}  // namespace market_test::market_pages_test
