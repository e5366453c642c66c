/*
 * Checks how a market's goods run out, refill, get saved and get priced. The tests wrap a tab of
 * goods in a MarketStock and move the fixture's clock by hand, so no refill needs real waiting. A
 * trade changes a record through SetItemStackAmount, UpdateTime credits the elapsed periods, and
 * Save writes the records to SecurePlayerPrefs, where a stock built after NewRun finds them.
 * Capacities, tiers, settlement prices and roundings are checked apart from that cycle.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/market/MarketInventoryItem.h"
#include "game/hub/market/MarketMath.h"
#include "game/hub/market/MarketResourceList.h"
#include "game/hub/market/MarketStock.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/factions/NationsManager.h"
#include "tests/game/hub/market/MarketFixture.h"

namespace market_test::market_stock_test {
namespace {

using Quorvale::Hub::MarketCapacity;
using Quorvale::Hub::MarketInventoryItem;
using Quorvale::Hub::MarketMath;
using Quorvale::Hub::MarketResourceList;
using Quorvale::Hub::MarketStock;

// The stamp moves by the whole periods that were credited, so the remainder carries over. In the
// first row 150 s at a period of 60 turn 100 into 102 and leave the stamp 30 s old, a progress of
// 30/60 = 0.5.
TEST_F(MarketTest, ARecordRefillsByWholePeriodsOnTheTrustedClock) {
    struct Case {
        const char* name;
        std::int64_t stampAgo;  // seconds before now; negative: after now
        float amount;
        int max;
        int period;
        float amountAfter;
        std::int64_t stampAfterAgo;
        float progress;
        bool cheated;
    };
    // A full record still moves its stamp: 100000 s hold 1666 whole periods, which leaves it 40 s
    // old at progress 0. In the third row 600 s are worth 10 units, but 120 takes 5 and stops at
    // 125. A future stamp is pulled back to now without touching the amount.
    const Case cases[] = {
        {"two periods and a half", 150, 100, 125, 60, 102, 30, 0.5f, false},
        {"full for a long time", 100000, 125, 125, 60, 125, 100000 - 1666 * 60, 0.0f, false},
        {"the refill stops at the maximum", 600, 120, 125, 60, 125, 0, 0.0f, false},
        {"a stamp in the future", -300, 40, 125, 60, 40, 0, 0.0f, true},
        {"no period adds nothing", 600, 40, 125, 0, 40, 600, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketInventoryItem record(ItemType::Cloth, c.amount, now - c.stampAgo * kSecond);
        int raised = 0;
        record.OnUpdateAmount = [&raised] { ++raised; };
        engine::LogCapture log;
        record.UpdateTime(c.max, c.period, 0);
        EXPECT_FLOAT_EQ(record.Amount, c.amountAfter);
        EXPECT_EQ(record.Time, now - c.stampAfterAgo * kSecond);
        EXPECT_NEAR(record.NormalizedTime(), c.progress, 1e-4);
        EXPECT_EQ(raised, c.amount != c.amountAfter ? 1 : 0);
        EXPECT_EQ(log.Contains("Someone cheated the time :("), c.cheated);
        // A second refill at the same moment finds nothing more to do and logs nothing.
        engine::LogCapture again;
        // For the future stamp this shows that the first call repaired the record; with the old
        // stamp kept, the warning would come again.
        record.UpdateTime(c.max, c.period, 0);
        EXPECT_FLOAT_EQ(record.Amount, c.amountAfter);
        EXPECT_FALSE(again.Contains("cheated"));
    }
}

TEST_F(MarketTest, TheFirstTradeMakesAFullRecordAndTheStockIsSavedAndReadBack) {
    // The share of 0.5 halves the 250 units of a limited market, so full means 125 here, and the
    // sale of 20 below leaves 105.
    auto tab = MakeTab(MarketType::LimitedStackSize, {Goods(ItemType::Cloth, 0, 0.5f)});
    MarketStock stock(tab, "Market");
    EXPECT_EQ(stock.SaveId(), "Market_MarketBuyTab");
    const MarketItem cloth = tab->GetMarketItem(ItemType::Cloth);
    const MarketCapacity none;
    EXPECT_EQ(stock.GetCurrentStackSize(&cloth, InventoryType::HubInventory, none), 125)
        << "a kind never traded counts as full";
    // Before the first trade there is no record to refill, so the result is null and callers have
    // to test for it.
    EXPECT_EQ(stock.UpdateTime(cloth, InventoryType::HubInventory, none), nullptr);

    stock.SetItemStackAmount(cloth, -20);
    ASSERT_EQ(stock.Items().size(), 1u);
    EXPECT_FLOAT_EQ(stock.Items()[0]->Amount, 105.0f);
    EXPECT_EQ(stock.Items()[0]->Time, now) << "the refill clock starts when the stock leaves full";
    stock.Save();
    const std::string saved = SecurePlayerPrefs::GetString("Market_MarketBuyTab", "");
    EXPECT_EQ(saved,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<ArrayOfMarketInventoryItem xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <MarketInventoryItem>\n"
              "    <Type>Cloth</Type>\n"
              "    <Amount>105</Amount>\n"
              "    <Time>638000000000000000</Time>\n"
              "  </MarketInventoryItem>\n"
              "</ArrayOfMarketInventoryItem>");

    // Another run reads the stock back; two minutes later two units are back.
    NewRun();
    now += 120 * kSecond;
    MarketStock again(tab, "Market");
    // Reading the size does not refill: two periods have passed, yet the answer stays at the saved
    // 105 until UpdateTime credits them.
    EXPECT_EQ(again.GetCurrentStackSize(&cloth, InventoryType::HubInventory, none), 105);
    MarketInventoryItem* record = again.UpdateTime(cloth, InventoryType::ShipInventory, none);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->Amount, 107.0f);

    // The sell side keeps its own stock under its own key.
    auto sell = MakeTab<MarketSellTab>(MarketType::LimitedStackSize, {Goods(ItemType::Cloth, 0)});
    EXPECT_EQ(MarketStock(sell, "Market").SaveId(), "Market_MarketSellTab");
    EXPECT_TRUE(MarketStock(sell, "Market").Items().empty());
}

// Time spent at the maximum must not count towards the next unit. Had the purchase kept the stamp
// of the refill 30 s earlier, the unit would return 30 s after the purchase instead of 60.
TEST_F(MarketTest, APurchaseFromAFullStockRestartsItsStamp) {
    auto tab = MakeTab(MarketType::LimitedStackSize, {Goods(ItemType::Iron, 0)});
    MarketStock stock(tab, "Market");
    const MarketItem iron = tab->GetMarketItem(ItemType::Iron);
    stock.SetItemStackAmount(iron, -10);
    now += 3600 * kSecond;  // an hour: full again long ago
    stock.UpdateTime(iron, InventoryType::HubInventory, {});
    EXPECT_FLOAT_EQ(stock.Items()[0]->Amount, 250.0f);
    now += 30 * kSecond;
    stock.SetItemStackAmount(iron, -1);
    EXPECT_EQ(stock.Items()[0]->Time, now);
    now += 59 * kSecond;
    stock.UpdateTime(iron, InventoryType::HubInventory, {});
    EXPECT_FLOAT_EQ(stock.Items()[0]->Amount, 249.0f) << "the next unit comes a period later";
    now += 1 * kSecond;
    stock.UpdateTime(iron, InventoryType::HubInventory, {});
    EXPECT_FLOAT_EQ(stock.Items()[0]->Amount, 250.0f);
}

// A default market leaves no record of a trade, so a save followed by a new run brings none back
// either.
TEST_F(MarketTest, ADefaultMarketKeepsNoStock) {
    auto tab = MakeTab(MarketType::DefaultMarket, {Goods(ItemType::Iron, 0)});
    MarketStock stock(tab, "Market");
    stock.SetItemStackAmount(tab->GetMarketItem(ItemType::Iron), -10);
    stock.Save();
    EXPECT_TRUE(stock.Items().empty());
    NewRun();
    EXPECT_TRUE(MarketStock(tab, "Market").Items().empty());
}

TEST_F(MarketTest, AnUnreadableStockCountsAsFull) {
    // This is the key a buy tab of this market saves under. It is filled before the stock is
    // built, so the stock meets the broken text when it loads.
    SecurePlayerPrefs::SetString("Market_MarketBuyTab", "<not a stock");
    auto tab = MakeTab(MarketType::LimitedStackSize, {Goods(ItemType::Iron, 0)});
    MarketStock stock(tab, "Market");
    const MarketItem iron = tab->GetMarketItem(ItemType::Iron);
    EXPECT_EQ(stock.GetCurrentStackSize(&iron, InventoryType::HubInventory, {}), 250);
}

TEST_F(MarketTest, CapacitiesFollowTheMarketKindAndTheInventory) {
    MarketCapacity capacity;
    capacity.WarehouseStackSize = 100;
    capacity.Level = 4;
    capacity.CargoUpgrade = 12.3f;
    capacity.ShipInventorySpace = 5;
    struct Case {
        MarketType kind;
        InventoryType inventory;
        float share;
        int capacity;
        int onOffer;
    };
    // The share cuts the offer of a limited market and of the default hub, 120 * 0.5 = 60, but not
    // that of the default ship, which stays at its capacity of 65. That 65 equals 5 spaces of 13
    // units, 12.3 rounded up.
    const Case cases[] = {
        {MarketType::DefaultMarket, InventoryType::ShipInventory, 0.5f, 65, 65},
        {MarketType::DefaultMarket, InventoryType::HubInventory, 1.0f, 120, 120},
        {MarketType::DefaultMarket, InventoryType::HubInventory, 0.5f, 120, 60},
        {MarketType::DefaultMarket, InventoryType::EnemyShip, 1.0f, 0, 0},
        {MarketType::LimitedStackSize, InventoryType::ShipInventory, 0.5f, 250, 125},
        {MarketType::LimitedStackSize, InventoryType::EnemyShip, 1.0f, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.inventory));
        auto tab = MakeTab(c.kind, {Goods(ItemType::Lumber, 0, c.share)});
        MarketStock stock(tab, "Market");
        const MarketItem lumber = tab->GetMarketItem(ItemType::Lumber);
        EXPECT_EQ(stock.GetMaxStackSize(c.inventory, capacity), c.capacity);
        EXPECT_EQ(stock.GetCurrentStackSize(&lumber, c.inventory, capacity), c.onOffer);
        EXPECT_EQ(stock.GetCurrentStackSize(nullptr, c.inventory, capacity), 0);
    }
    // Without a ship the hold holds nothing.
    MarketCapacity noShip = capacity;
    noShip.ShipInventorySpace = 0;
    noShip.CargoUpgrade = 0.0f;
    EXPECT_EQ(noShip.ShipStackSize(), 0);
}

TEST_F(MarketTest, TiersAndTheDefaultGoodsEntry) {
    auto empty = MakeTab(MarketType::DefaultMarket, {});
    EXPECT_EQ(empty->GetMaxTier(), 0);
    // With no goods the smallest tier lies above the largest, so a loop from minimum to maximum
    // runs no turn.
    EXPECT_EQ(empty->GetMinTier(), INT_MAX);
    // Iron is listed twice: the lookup takes the first entry, while the tier range also sees the
    // second, which supplies the minimum of 0.
    auto tab = MakeTab(MarketType::DefaultMarket,
                       {Goods(ItemType::Iron, 2, 0.3f, 2.0f), Goods(ItemType::Lumber, 1),
                        Goods(ItemType::Iron, 0, 0.9f)});
    EXPECT_EQ(tab->GetMaxTier(), 2);
    EXPECT_EQ(tab->GetMinTier(), 0);
    EXPECT_FLOAT_EQ(tab->GetMarketItem(ItemType::Iron).Multiplier, 2.0f) << "the first entry";
    const MarketItem missing = tab->GetMarketItem(ItemType::Silk);
    EXPECT_EQ(missing.ItemType, ItemType::Silk);
    EXPECT_FLOAT_EQ(missing.Multiplier, 1.0f);
    EXPECT_EQ(missing.LockedLvl, 0);
    EXPECT_FLOAT_EQ(missing.MaxStackSize, 1.0f);
    EXPECT_EQ(tab->ItemMultipliere.size(), 3u) << "the default entry is not added";
    // The tier has to match exactly. If the call meant "up to tier 5", the next line would find
    // three entries instead of none.
    EXPECT_EQ(Quorvale::Hub::MarketItemHelper::GetTierItems(tab->ItemMultipliere, 0).size(), 1u);
    EXPECT_TRUE(Quorvale::Hub::MarketItemHelper::GetTierItems(tab->ItemMultipliere, 5).empty());
}

// The base price is 8 * 1.5 * 2 = 24, scaled by the curve. At affinity 0.8 the curve gives 0.4, so
// buying costs 9.6, rounded to 10. Selling gets the mirrored factor 1.6, which makes 38.4, rounded
// to 38.
TEST_F(MarketTest, PricesFollowTheSettlementFactionsAffinity) {
    // Own curve: 2 at affinity 0 down to 0 at 1.
    auto buy = MakeTab(MarketType::DefaultMarket, {Goods(ItemType::Cloth, 0, 1.0f, 1.5f)});
    buy->OverallMultiplier = 2.0f;
    buy->CustomAffinity = true;
    buy->AffinityMultiplier = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 0.0f);
    auto sell = std::make_shared<MarketSellTab>();
    // Assigning through the base reference copies the buy tab's part alone, so both sides share
    // multipliers and curve and differ in their type.
    static_cast<MarketBuyTab&>(*sell) = *buy;
    const ::ItemStats cloth = db->GlobalStats->ItemStats[1];  // buy price 8
    const MarketItem item = buy->GetMarketItem(ItemType::Cloth);
    Quorvale::Hub::SettlementAddon spanish;
    spanish.Faction = Factions::Spanish;
    Quorvale::Hub::SettlementAddon nobody;
    struct Case {
        const char* name;
        const Quorvale::Hub::SettlementAddon* settlement;
        float affinity;  // < 0: no saved relation
        int buyPrice;
        int sellPrice;
    };
    const Case cases[] = {
        {"no settlement: no curve", nullptr, 0.8f, 24, 24},
        {"a settlement of nobody: no curve", &nobody, 0.8f, 24, 24},
        {"no relation reads the curve at 0.5", &spanish, -1.0f, 24, 24},
        {"good relations: buying is cheap, selling pays", &spanish, 0.8f, 10, 38},
        {"at war", &spanish, 0.0f, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the affinity set by the row before. Otherwise the row without a relation would
        // still be priced at 0.8.
        NewRun();
        if (c.affinity >= 0.0f)
            Quorvale::Quests::NationsManager::SetAffinity(Factions::Spanish, c.affinity);
        EXPECT_EQ(
            MarketResourceList::UnitPrice(MarketStock(buy, "M"), cloth, item, c.settlement, false),
            c.buyPrice);
        EXPECT_EQ(
            MarketResourceList::UnitPrice(MarketStock(sell, "M"), cloth, item, c.settlement, true),
            c.sellPrice);
    }
    // Without its own curve a market reads the balance asset's (1.5 down to 0.5): at 0.5, 1.
    buy->CustomAffinity = false;
    // The last row left an affinity of 0, where this curve gives 1.5 and a price of 36. The new
    // run clears it, so the curve is read at 0.5.
    NewRun();
    EXPECT_EQ(MarketResourceList::UnitPrice(MarketStock(buy, "M"), cloth, item, &spanish, false),
              24);
}

// Converting NaN or an out-of-range float to int is undefined in C++, so the helpers need fixed
// answers for them: 0 for NaN and the nearest end of int for an infinity. Halves go to the even
// neighbour.
TEST_F(MarketTest, RoundingsGiveAnIntForEveryFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(MarketMath::Round(2.5f), 2);
    EXPECT_EQ(MarketMath::Round(3.5f), 4);
    EXPECT_EQ(MarketMath::Round(std::nanf("")), 0);
    EXPECT_EQ(MarketMath::Round(inf), INT_MAX);
    EXPECT_EQ(MarketMath::Ceil(-inf), INT_MIN);
    // A slot holds 65 / 5 = 13 units, so 27 units fill 2.08 slots, which counts as 3. Zero slots
    // would make that a division by zero.
    EXPECT_EQ(MarketMath::Slots(27.0f, 65, 5), 3);
    EXPECT_EQ(MarketMath::Slots(27.0f, 0, 0), 0) << "no ship: no slots";
}

// An amount equal to a bound falls into the next class: 25 gives "<50" and 200 gives "> 200". The
// texts below 200 start with a space, which the comparison includes.
TEST_F(MarketTest, AnalyticsSizeTexts) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, " <10"},    {9.9f, " <10"},     {12.0f, " <25"},   {25.0f, " <50"},
        {74.0f, " <75"},   {99.0f, " <100"},   {149.0f, " <150"}, {199.5f, " <200"},
        {200.0f, "> 200"}, {5000.0f, "> 200"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(MarketResourceList::GetNumberCategory(amount), text) << amount;
}

}  // namespace
}  // namespace market_test::market_stock_test
