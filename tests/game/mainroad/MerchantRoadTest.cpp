// The travelling merchant with the real content on a test clock: a new profile's merchant
// arrives a minute into the first map visit, sailing into it opens its shop with the visit's
// countdown, and a card bought through the buy dialogue is paid, granted and saved.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MapSpecialShips.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/Account.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/special/TravellingMerchantShopUI.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"
#include "tests/game/mainroad/RoadMerchant.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace merchant_road_test {
namespace {

using MissionMap::TravelingMerchant::TravelingMerchantSaveData;

// Fixture whose member order matters: members are built top to bottom and destroyed bottom to top,
// so the data folder and the script outlive the engine, and the finger, built from both script and
// engine, goes before either.
class MerchantRoadTest : public ::testing::Test {
protected:
    // The body runs after the members exist, so the run is prepared with the engine up and the
    // test clock already set.
    MerchantRoadTest() { mainroad::PrepareRun(dataDir.path(), 5199); }
    // Runs before any member is destroyed, so the teardown still has the engine, the clock and the
    // data folder.
    ~MerchantRoadTest() override { mainroad::TearDownRun(); }

    // The test's time in ticks of 100 nanoseconds. It stands still while the engine steps and
    // moves only when the test changes it, which is what lets the checks below compare times
    // exactly. It must stay declared above the clock that is built from it.
    std::int64_t now = engine::DateTime(2026, 6, 1, 9, 0, 0).Ticks();
    engine::TempFolder dataDir{"merchantroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    // Set once the engine has started, put back before it stops.
    road::MerchantClock clock{now};
};

TEST_F(MerchantRoadTest, TheMerchantArrivesAndACardBoughtInItsShopIsPaidAndSaved) {
    LoadInScenes::Instance()->LoadMissionMap();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return MissionMap::MissionMap::Instance() &&
                   engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
        },
        30 * 20));
    engine.Step(30);
    // The page may not be up, so it is closed only when shown and the tap's result is not checked.
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    engine::GameObject* merchant = engine::GameObject::Find("TravelingMerchant");
    // A missing object and an inactive one both count as not arrived.
    EXPECT_TRUE(!merchant || !merchant->activeInHierarchy()) << "not in the first minute";
    EXPECT_TRUE(SecurePlayerPrefs::GetString(TravelingMerchantSaveData::kKey, "").empty())
        << "the first start's schedule is not saved";

    // 61 × 10,000,000 ticks is 61 seconds: 09:00:00 becomes 09:01:01, just past the minute. The
    // checks for an absent merchant and an unsaved schedule have to come before this jump.
    now += 61LL * 10'000'000;
    ASSERT_TRUE(engine.StepUntil(
        [] {
            engine::GameObject* m = engine::GameObject::Find("TravelingMerchant");
            return m && m->activeInHierarchy();
        },
        30 * 2));
    auto saved = TravelingMerchantSaveData::LoadStored();
    ASSERT_NE(saved, nullptr) << "the visit's start is saved";
    EXPECT_EQ(saved->EndTime, now + TravelingMerchantSaveData::kVisitTicks);

    // Sailing into it opens the shop.
    ASSERT_TRUE(road::SailIntoTheMerchant(engine)) << "the merchant's shop";
    engine.Step(2);
    auto* timer = engine::GameObject::Find(content::MapSpecialShips::kMerchantTimer)
                      ->GetComponent<engine::Text>();
    // The clock has not moved since the arrival, so the time left is still the whole visit, five
    // hours.
    EXPECT_EQ(timer->text(), "05:00:00");

    Account* profile = Account::Instance();
    profile->SetHardCurrency(2000);
    // Gold is set to a known sum, but gems are only read, so the grant is checked as a difference
    // from this starting count.
    const int gems = profile->IAPCurrency();
    ASSERT_TRUE(finger.Tap("MerchantCard")) << road::Finger::Blocked("MerchantCard");
    // The buy dialogue enlarges the tapped card, showing what it shows.
    const auto* tapped =
        engine::GameObject::Find("MerchantCard")
            ->transform()
            ->parent()
            ->gameObject()
            ->GetComponent<MissionMap::TravelingMerchant::TravellingMerchantCardUI>();
    // The card component sits on the parent of the object that is tapped, hence the step up in the
    // lookup. The test stops here on null because the pointer is read below.
    ASSERT_NE(tapped, nullptr);
    const auto* dialogues =
        engine::GameObject::Find("MerchantDialogues")
            ->GetComponent<MissionMap::TravelingMerchant::TravellingMerchantDialogues>();
    const MissionMap::TravelingMerchant::TravellingMerchantCardUI* big = dialogues->CurrentCard();
    ASSERT_NE(big, nullptr) << "the dialogue shows the card";
    EXPECT_TRUE(big->gameObject()->activeInHierarchy());
    EXPECT_EQ(big->Id, tapped->Id);
    EXPECT_EQ(big->_nameText->text(), tapped->_nameText->text());
    // Two blank names would pass the comparison above, so this makes sure there is a name at all.
    EXPECT_FALSE(big->_nameText->text().empty());
    EXPECT_EQ(big->_iconImage->sprite(), tapped->_iconImage->sprite());
    ASSERT_TRUE(finger.Tap(content::MapSpecialShips::kMerchantBuy))
        << road::Finger::Blocked(content::MapSpecialShips::kMerchantBuy);
    // Waits on the stored data rather than the card on the screen, so the purchase must have
    // reached the save. The null and empty checks come first because the first card is then read
    // by index. The count must be exactly 1.
    ASSERT_TRUE(engine.StepUntil(
        [] {
            auto stored = TravelingMerchantSaveData::LoadStored();
            return stored && !stored->Cards.empty() && stored->Cards[0].PurchasedCount == 1;
        },
        30 * 5))
        << "the purchase is counted and saved";
    // 2000 less the 500 paid for the card leaves 1500.
    EXPECT_EQ(profile->HardCurrency(), 1500) << "paid in gold";
    EXPECT_EQ(profile->IAPCurrency(), gems + 20) << "the gems granted";
}

}  // namespace
}  // namespace merchant_road_test
