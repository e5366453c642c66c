// The travelling merchant on a test clock: the schedule (first start, the five-hour visit, the
// next visit 2 or 3 days after the end was noticed), its save text, the deal a visit picks, the
// stock limits, and the shop's purchase: counted and saved once paid, other clicks blocked
// while it is under way, a price without a currency failing instead of waiting for ever.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/mapscene/special/TravellingMerchantItemData.h"
#include "game/worldmap/mapscene/special/TravellingMerchantShopUI.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"
#include "tests/game/quests/QuestsFixture.h"

namespace traveling_merchant_test {
namespace {

using namespace MissionMap::TravelingMerchant;

// Ticks are 100 ns, 10,000,000 to the second, so a minute is 600,000,000 ticks. An hour is
// 36,000,000,000, which no longer fits in 32 bits, so sums of times must stay in std::int64_t.
constexpr std::int64_t kMinute = 60LL * 10'000'000;
constexpr std::int64_t kHour = 60 * kMinute;

// Time here stands still unless a test adds ticks to `now`. Stepping the engine runs frames but
// does not move the merchant's schedule, so the two clocks have to be advanced separately.
class TravelingMerchantTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        quests_test::QuestsTest::SetUp();
        // The lambda captures the fixture and reads `now` at each call, so a change to `now` is
        // seen by the very next schedule check without setting the clock again.
        TravelingMerchantSaveData::Clock = [this] { return engine::DateTime(now); };
    }

    std::int64_t now = engine::DateTime(2026, 3, 1, 12, 0, 0).Ticks();
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(TravelingMerchantTest, TheScheduleWaitsVisitsFiveHoursAndComesBackInTwoOrThreeDays) {
    TravelingMerchantSaveData visit = TravelingMerchantSaveData::FirstStart(1);
    // The argument of FirstStart counts minutes: 1 puts the first visit 600,000,000 ticks ahead.
    EXPECT_EQ(visit.NextSpawnTime, now + kMinute);
    EXPECT_FALSE(visit.UpdateTime()) << "waiting for the first minute";
    EXPECT_FALSE(visit.Active());
    // One tick past the start time, so the check does not depend on how the exact boundary is
    // treated.
    now += kMinute + 1;
    ASSERT_TRUE(visit.UpdateTime()) << "the visit begins";
    EXPECT_TRUE(visit.HasEndTime);
    // The five hours run from the moment UpdateTime noticed the start, not from NextSpawnTime.
    // Here that is one tick later than the planned start plus five hours.
    EXPECT_EQ(visit.EndTime, now + 5 * kHour);
    EXPECT_TRUE(visit.Active());
    // Asking for an unknown id adds its entry and returns a reference to it. This gives the visit
    // a purchase that its end must clear.
    visit.GetCardSaveData("Gems").PurchasedCount = 2;
    now += 5 * kHour - 1;
    // UpdateTime returns true only when the state changes. One tick before the end nothing
    // changes, so it returns false while Active stays true.
    EXPECT_FALSE(visit.UpdateTime()) << "under way";
    EXPECT_TRUE(visit.Active());
    now += 3 * kHour;  // the end is noticed three hours late
    // Active compares with the clock by itself: it is already false here, before UpdateTime has
    // closed the visit.
    EXPECT_FALSE(visit.Active());
    ASSERT_TRUE(visit.UpdateTime());
    EXPECT_FALSE(visit.HasEndTime);
    EXPECT_TRUE(visit.Cards.empty());
    // The wait is measured from the late notice, not from EndTime. Whether it is two or three days
    // is drawn at random, so both are accepted and nothing in between.
    const std::int64_t wait = visit.NextSpawnTime - now;
    EXPECT_TRUE(wait == 2 * 24 * kHour || wait == 3 * 24 * kHour) << wait;
    EXPECT_GE(visit.RandomDeal, 0.0f);
    // Both ends are allowed, so whatever turns this number into a deal index has to cope with
    // exactly 1.0.
    EXPECT_LE(visit.RandomDeal, 1.0f);

    // Saved and read back whole.
    visit.GetCardSaveData("Ammo").PurchasedCount = 1;
    visit.Save();
    auto stored = TravelingMerchantSaveData::LoadStored();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->NextSpawnTime, visit.NextSpawnTime);
    ASSERT_EQ(stored->Cards.size(), 1u);
    EXPECT_EQ(stored->Cards[0].Id, "Ammo");
    EXPECT_EQ(stored->Cards[0].PurchasedCount, 1);
    SecurePlayerPrefs::SetString(TravelingMerchantSaveData::kKey, "{damaged");
    // Text that cannot be parsed gives null, the same answer as having no save, so a caller has
    // one case to handle.
    EXPECT_EQ(TravelingMerchantSaveData::LoadStored(), nullptr);
}

TEST_F(TravelingMerchantTest, AVisitsDealAndTheStockLimits) {
    struct DealCase {
        std::size_t deals;
        float randomDeal;
        std::size_t index;
    };
    // The expected indices fit randomDeal times the number of deals, rounded to nearest with
    // halves going to even, then capped at the last index. 2 x 0.25 = 0.5 gives 0, 2 x 0.3 = 0.6
    // gives 1, 3 x 0.5 = 1.5 gives 2, and 2 x 1.0 = 2 is capped at 1.
    for (const DealCase& c : {DealCase{1, 0.9f, 0}, DealCase{2, 0.2f, 0}, DealCase{2, 0.25f, 0},
                              DealCase{2, 0.3f, 1}, DealCase{2, 1.0f, 1}, DealCase{3, 0.5f, 2}}) {
        TravellingMerchantData data;
        data.TravellingMerchantItemData.resize(c.deals);
        TravelingMerchantSaveData visit;
        visit.RandomDeal = c.randomDeal;
        EXPECT_EQ(data.DealIndex(&visit), c.index) << c.deals << " deals at " << c.randomDeal;
    }
    struct StockCase {
        int limit, bought;
        bool soldOut;
    };
    // A limit of -1 does not mean unlimited: like 0, it is sold out before anything is bought.
    // Otherwise the offer closes when the count reaches the limit, so 2 of 3 is open and 3 of 3 is
    // not.
    for (const StockCase& c : {StockCase{-1, 0, true}, StockCase{0, 0, true},
                               StockCase{3, 2, false}, StockCase{3, 3, true}}) {
        TravellingMerchantGemItem offer;
        offer.Limit = c.limit;
        TravelingMerchantCardSaveData card{"Gems", c.bought};
        EXPECT_EQ(offer.IsOutOfStock(card), c.soldOut) << c.limit << "/" << c.bought;
    }
}

// The shop with two gem offers priced in gold, its cards and its buy dialogue.
class MerchantShopTest : public TravelingMerchantTest {
protected:
    void SetUp() override {
        TravelingMerchantTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Shop");
        root->AddComponent<engine::RectTransform>();
        shop = root->AddComponent<TravellingMerchantShopUI>();
        shop->CardsContainer = engine::GameObject::Create("Cards", root->transform())->transform();
        // The name matches the one registered by the `card` member below. Members are built before
        // SetUp runs, so the template is there to be found.
        shop->DefaultCardTemplate = engine::Templates::Find("Tests/MerchantCard");
        engine::GameObject* host = engine::GameObject::Create("Dialogues", root->transform());
        auto* dialogues = host->AddComponent<TravellingMerchantDialogues>();
        dialogues->DialogueCardParent = host->transform();
        shop->Dialogues = dialogues;
        auto data = std::make_shared<TravellingMerchantData>();
        // With a single deal the index is 0 whatever RandomDeal holds, so these tests do not
        // depend on chance.
        data->TravellingMerchantItemData.resize(1);
        for (const char* id : {"Gems", "MoreGems"}) {
            auto offer = std::make_shared<TravellingMerchantGemItem>();
            offer->_id = id;
            offer->Premium.Currency = ::Currency::Gold;
            offer->Premium.Price = 100;
            offer->Limit = 3;
            offer->Amount = 5;
            data->TravellingMerchantItemData[0].ItemData.push_back(offer);
        }
        shop->MerchantData = data;
        shop->_saveData = std::make_shared<TravelingMerchantSaveData>();
        Profile()->SetHardCurrency(1000);
        Profile()->SetIAPCurrency(0);
        // Opening comes last, once the container, template, dialogue, offers and save data are
        // set. The shop fills _cards itself, one for each offer.
        shop->MenuOpen();
    }

    // Clicks card `index` and its dialogue's buy, then waits the payment out.
    void Buy(int index, bool wait = true) {
        shop->_cards[static_cast<std::size_t>(index)]->OnPurchaseClick();
        shop->Dialogues->OnClickBuy();
        // 90 frames at 1/30 s are three seconds of engine time. With `wait` false the purchase is
        // left pending for the test to look at.
        if (wait) engine.Step(90);
    }
    int Count(const char* id) { return shop->_saveData->GetCardSaveData(id).PurchasedCount; }

    TravellingMerchantShopUI* shop = nullptr;
    const engine::RegisterTemplate card{
        "Tests/MerchantCard", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* c = root.AddComponent<TravellingMerchantCardUI>();
            c->_stockCountText =
                engine::GameObject::Create("Stock", root.transform())->AddComponent<engine::Text>();
            c->_outOfStockObj = engine::GameObject::Create("SoldOut", root.transform());
        }};
};

TEST_F(MerchantShopTest, ALimitOfThreeBoughtThreeTimesReadsThreeOfThreeAndIsSoldOut) {
    ASSERT_EQ(shop->_cards.size(), 2u);
    for (int n = 0; n < 3; ++n) Buy(0);
    EXPECT_EQ(Count("Gems"), 3);
    // Three purchases at 100 gold take 1000 down to 700, and three times 5 gems give the 15 below,
    // since SetUp starts the gems at 0.
    EXPECT_EQ(Profile()->HardCurrency(), 700);
    EXPECT_EQ(Profile()->IAPCurrency(), 15);
    TravellingMerchantCardUI* card = shop->_cards[0].Get();
    EXPECT_EQ(card->_stockCountText->text(), "3/3");
    EXPECT_EQ(card->CurrentCardState, CardState::OutOfStock);
    EXPECT_TRUE(card->_outOfStockObj->activeSelf());
    auto stored = TravelingMerchantSaveData::LoadStored();
    ASSERT_NE(stored, nullptr) << "each purchase saves the visit";
    EXPECT_EQ(stored->GetCardSaveData("Gems").PurchasedCount, 3);
}

TEST_F(MerchantShopTest, APurchaseUnderWayBlocksTheOtherCards) {
    Buy(0, false);
    // The flag is raised within the click itself, before a single frame has run, so there is no
    // gap in which a second card could start a purchase.
    EXPECT_TRUE(shop->_diableCardButtonClick);
    shop->_cards[1]->OnPurchaseClick();
    shop->Dialogues->OnClickBuy();  // nothing to buy: the second click was ignored
    engine.Step(90);
    EXPECT_EQ(Count("Gems"), 1);
    EXPECT_EQ(Count("MoreGems"), 0);
    EXPECT_FALSE(shop->_diableCardButtonClick);
    // Only one price of 100 has gone, although the dialogue's buy was clicked twice.
    EXPECT_EQ(Profile()->HardCurrency(), 900);
}

TEST_F(MerchantShopTest, APriceWithoutACurrencyFailsAndLeavesTheCardsOpen) {
    // The currency is removed after the cards were built, so the purchase has to read the offer as
    // it stands when clicked.
    shop->_currentItemsData[0]->Premium.Currency = ::Currency::None;
    Buy(0);
    EXPECT_FALSE(shop->_diableCardButtonClick) << "the cards are clickable again";
    EXPECT_EQ(Count("Gems"), 0);
    EXPECT_EQ(TravelingMerchantSaveData::LoadStored(), nullptr) << "nothing saved";
    // A working purchase of the other offer shows that the failure really released the block,
    // beyond the flag reading false.
    Buy(1);
    EXPECT_EQ(Count("MoreGems"), 1);
}

}  // namespace
}  // namespace traveling_merchant_test
