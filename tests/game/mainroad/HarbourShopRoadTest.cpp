// The harbour's equipment shop and the shop list pages: the shop's first opening stocks its
// cards, a card bought with gold joins the owned items and is fitted on the equipment screen, a
// gem restock keeps the restock time, and the timer reads the hours of the day; the list pages'
// rows follow their items, the tier caption is rewritten with the language, and ammunition is
// priced by the building level without going below nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/fitting/BuyAmmoPage.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/items/equipment/fitting/EquipsPage.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace harbour_shop_road_test {
namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentManager;
using Quorvale::Hub::ActiveType;
using Quorvale::Hub::BuyAmmoPage;
using Quorvale::Hub::BuySelectListItem;
using Quorvale::Hub::EquipsPage;

class HarbourShopRoadTest : public ::testing::Test {
protected:
    HarbourShopRoadTest() { mainroad::PrepareRun(dataDir.path(), 8282); }
    ~HarbourShopRoadTest() override { mainroad::TearDownRun(); }

    // Opens the shop from the harbour's main menu.
    EquipsPage* OpenShop() {
        EXPECT_TRUE(mainroad::EnterHarbour(engine, finger));
        EXPECT_TRUE(engine.StepUntil(
            [] { return road::Finger::Blocked(content::Equipment::kShopButton).empty(); }, 30 * 5));
        finger.Press(content::Equipment::kShopButton);
        engine.Step(3);
        EXPECT_EQ(mainroad::CurrentMenu(), content::Equipment::kShopMenu);
        return engine::Object::FindObjectOfType<EquipsPage>();
    }
    static std::string Stored(int card) {
        return SecurePlayerPrefs::GetString(EquipsPage::SlotKey(card), "");
    }

    engine::TempFolder dataDir{"harbourshop"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HarbourShopRoadTest, TheFirstOpeningStocksTheCardsAndABoughtItemIsFitted) {
    EXPECT_EQ(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "NoTime"), "NoTime");
    EquipsPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->slots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto item = shop->slots[static_cast<std::size_t>(i)]->EquipmentData();
        ASSERT_TRUE(item && !item->IsEmpty()) << "card " << i;
        EXPECT_EQ(Stored(i), item->Save());
        EXPECT_FALSE(item->Purchased);
    }
    EXPECT_NE(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "NoTime"), "NoTime");
    EXPECT_EQ(shop->ResupplyTimerText->text(), "04:00:00") << "the timer starts from the restock";

    // The first card bought with gold; a second press on it does nothing.
    const auto item = shop->slots[0]->EquipmentData();
    const int price = item->GetPurchasePrice();
    ASSERT_GT(price, 0);
    Account::Instance()->SetHardCurrency(price + 10);
    ASSERT_TRUE(road::Finger::Blocked("BuyCard").empty()) << road::Finger::Blocked("BuyCard");
    finger.Press("BuyCard");
    EXPECT_TRUE(item->Purchased);
    EXPECT_EQ(Account::Instance()->HardCurrency(), 10);
    EXPECT_EQ(EquipmentData(Stored(0), false).Purchased, true);
    EXPECT_FALSE(shop->slots[0]->CardObject->activeSelf());
    EXPECT_TRUE(shop->slots[0]->CardPurchasedObject->activeSelf());
    // The item's upgrade card is shown in the treasure room; closing it returns to the armoury.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("OpenAllCards") != nullptr; }, 30 * 15))
        << "the treasure room shows the bought card";
    finger.Press("OpenAllCards");
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("CloseTreasure") != nullptr; }, 30 * 5));
    finger.Press("CloseTreasure");
    ASSERT_TRUE(engine.StepUntil(
        [] { return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); }, 30 * 5));
    Account::Instance()->SetHardCurrency(price + 10);
    shop->slots[0]->Buy();
    EXPECT_EQ(Account::Instance()->HardCurrency(), price + 10);
    ASSERT_EQ(Account::Instance()->OwnedEquipment.HardSetProperty().size(), 1u);

    // The bought item is fitted on the equipment screen and kept in the ship's record.
    finger.Press("EquipmentShopClose");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3));
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(content::Equipment::kHubButton).empty(); }, 30 * 5));
    finger.Press(content::Equipment::kHubButton);
    engine.Step(3);
    auto* screen = engine::Object::FindObjectOfType<EquipmentManager>();
    ASSERT_NE(screen, nullptr);
    auto* category = screen->CategoryOf(item->Type);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->Inventory->size(), 1u);
    const auto owned = category->Inventory->at(0);
    EXPECT_EQ(owned->ID, item->ID);
    screen->InventorySelected(owned);
    screen->Equip();
    finger.Press(content::Equipment::kHubBack);
    const auto record = Account::Instance()->CurrentShipSaveData();
    bool fitted = false;
    for (const auto& text : record->Equipment)
        fitted = fitted || (!text.empty() && EquipmentData(text, false).ID == item->ID);
    EXPECT_TRUE(fitted);
}

TEST_F(HarbourShopRoadTest, AGemRestockKeepsTheRestockTimeAndTheTimerShowsTheHoursOfTheDay) {
    EquipsPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::string time = SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), "");
    const std::string before = Stored(0);
    Account::Instance()->IapCurrencyProperty.SetHardSetProperty(1);
    shop->ShuffleGems();
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 0);
    EXPECT_NE(Stored(0), before) << "a new item";
    EXPECT_EQ(SecurePlayerPrefs::GetString(EquipsPage::TimeKey(), ""), time);
    // Without a gem nothing is restocked.
    const std::string restocked = Stored(0);
    shop->ShuffleGems();
    EXPECT_EQ(Stored(0), restocked);

    struct Case {
        EquipsPage::TimeType type;
        int period;
        double sinceRestock;  // s
        const char* timer;
        bool due;
    };
    const Case cases[] = {
        {EquipsPage::TimeType::Hours, 30, 1, "05:59:59", false},
        {EquipsPage::TimeType::Seconds, 30, 29, "00:00:01", false},
        {EquipsPage::TimeType::Seconds, 30, 30, "...", true},
        {EquipsPage::TimeType::Minutes, 2, 61, "00:00:59", false},
        {EquipsPage::TimeType::Days, 1, 86400, "...", true},
    };
    for (const Case& c : cases) {
        shop->timeType = c.type;
        shop->TimeToResupply = c.period;
        shop->lastResupplyTime = Quorvale::TimeTools::ProtectedTime::GetUTCTime() -
                                 engine::TimeSpan::FromSeconds(c.sinceRestock);
        EXPECT_EQ(shop->CheckForShopResupply(), c.due) << c.timer;
        EXPECT_EQ(shop->ResupplyTimerText->text(), c.timer);
    }
}

TEST_F(HarbourShopRoadTest, TheArmourySellsAmmunitionByItsLevel) {
    ASSERT_NE(OpenShop(), nullptr);
    auto* page = engine::Object::FindObjectOfType<BuyAmmoPage>();
    ASSERT_NE(page, nullptr);
    // At level 0 every shot for sale shows its tier; the armoury raised to level 1 sells
    // the shots of that level at nine tenths of the price.
    for (const auto& row : page->listItems)
        EXPECT_TRUE(row->LevelRequiredButton->gameObject()->activeSelf());
    engine.Step();
    EXPECT_EQ(road::SpritesDrawnBare(), std::vector<std::string>{})
        << "the cards and the shots show their pictures";
    auto& progress = Quorvale::Hub::BuildingProgress::Of(page->MenuData());
    progress.UpgradeShop();
    progress.CheckUpgrade(true);
    ASSERT_EQ(progress.GetLevel(), 1);
    // The kinds with unlimited shots are not sold.
    struct Row {
        ProjectileType type;
        ActiveType state;
        int priceOrTier;
    };
    const Row expected[] = {
        {ProjectileType::Fireball, ActiveType::Buy, 360},
        {ProjectileType::Chain, ActiveType::Buy, 270},
        {ProjectileType::Scatter, ActiveType::LevelRequired, 2},
        {ProjectileType::MortarBall, ActiveType::LevelRequired, 2},
    };
    ASSERT_EQ(page->listItems.size(), std::size(expected));
    const auto list = page->ShopList();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Row& e = expected[i];
        BuySelectListItem* row = page->listItems[i].Get();
        EXPECT_EQ(list[static_cast<std::size_t>(page->ShopIndexOfRow(static_cast<int>(i)))]->Type,
                  e.type);
        EXPECT_EQ(row->BuyButton->gameObject()->activeSelf(), e.state == ActiveType::Buy);
        EXPECT_EQ(row->LevelRequiredButton->gameObject()->activeSelf(),
                  e.state == ActiveType::LevelRequired);
        EXPECT_EQ(e.state == ActiveType::Buy ? row->price : row->level, e.priceOrTier);
    }
    // A shot bought with gold: one more owned and the count shown again.
    Account* account = Account::Instance();
    const int owned = account->OnRequestAmmoAmount(ProjectileType::Fireball);
    account->SetHardCurrency(400);
    engine.Step(2);
    ASSERT_TRUE(road::Finger::Blocked("BuyAmmo").empty()) << road::Finger::Blocked("BuyAmmo");
    finger.Press("BuyAmmo");
    EXPECT_EQ(account->HardCurrency(), 40);
    EXPECT_EQ(account->OnRequestAmmoAmount(ProjectileType::Fireball), owned + 1);
    auto* upgradeRow = dynamic_cast<Quorvale::Hub::UpgradeListItem*>(page->listItems[0].Get());
    ASSERT_NE(upgradeRow, nullptr);
    EXPECT_EQ(upgradeRow->ItemText->text(), "<size=30>" + std::to_string(owned + 1) + "</size>");
    // Short of gold nothing is bought.
    finger.Press("BuyAmmo");
    EXPECT_EQ(account->OnRequestAmmoAmount(ProjectileType::Fireball), owned + 1);
}

}  // namespace
}  // namespace harbour_shop_road_test
