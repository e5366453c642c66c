// The harbour's upgrades on the road: a building upgrades through its upgrade page on the test
// clock, paying the goods it asks for; a hull level bought and a repair paid in the shipyard are
// in the next battle's ship, also after a restart of the game; a cargo level bought there shows
// on the warehouse page's bar of the current ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/Building.h"
#include "game/hub/pages/CrewPage.h"
#include "game/hub/pages/FirstMateBanner.h"
#include "game/hub/pages/HeaderUI.h"
#include "game/hub/pages/HubMenuUpgrade.h"
#include "game/hub/pages/TransferGoodsUI.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/items/harbourtown/HubResourceItem.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace hub_upgrades_road_test {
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

// Home with goods in the hold, a tap on a requirement of the warehouse's upgrade opens the
// goods popup: the slider, dragged, picks how many leave the hold, and DELIVER unloads that many
// into the warehouse; the requirement still counts them.
TEST_F(HubUpgradesRoadTest, TheUpgradePageUnloadsTheChosenGoodsFromTheHoldIntoTheWarehouse) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    auto* warehouse = engine::Object::FindObjectOfType<Quorvale::Hub::Building>();
    ASSERT_NE(warehouse, nullptr);
    const std::vector<InventoryItem> needed = HubMenuUpgrade::Requirements(warehouse->menuData);
    ASSERT_FALSE(needed.empty());
    const ItemType kind = needed[0].Type;
    const int required = static_cast<int>(needed[0].Amount);
    Account* account = Account::Instance();
    account->ShipInventory.SetProperty({std::make_shared<InventoryItem>(kind, 20.0f)});

    ASSERT_TRUE(Press("WarehouseButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    ASSERT_TRUE(Press("UpgradeButton"));
    auto* page = engine::Object::FindObjectOfType<HubMenuUpgrade>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Rows().empty());
    EXPECT_FALSE(road::Finger::Shown("TransferGoods"));
    auto* row = page->Rows()[0]->GetComponent<engine::RectTransform>();
    const engine::Vector2 at = road::Finger::ScreenRect(*row).center();
    ASSERT_EQ(road::Finger::BlockedAt(*row, at), "");
    finger.TapAt(at);
    ASSERT_TRUE(road::Finger::Shown("TransferGoods")) << "the goods popup opens";
    EXPECT_FALSE(road::Finger::Shown("TreasureRequirement"));
    Quorvale::Hub::TransferGoodsUI* popup = page->TransferGoods.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Chosen(), 20) << "all the hold carries, to begin with";
    EXPECT_EQ(popup->AmountText->text(), "20");
    EXPECT_EQ(popup->DeliverAmountText->text(), "20/" + std::to_string(required));

    // Dragged to the left of its middle: fewer.
    const engine::Rect slider = road::Finger::ScreenRect(*road::Finger::Shown("DeliverSlider"));
    ASSERT_TRUE(finger.Swipe("DeliverSlider", {-slider.width * 0.2f, 0.0f}, 4));
    const int chosen = popup->Chosen();
    EXPECT_GT(chosen, 0);
    EXPECT_LT(chosen, 20);
    EXPECT_EQ(popup->AmountText->text(), std::to_string(chosen));
    EXPECT_EQ(popup->DeliverAmountText->text(),
              std::to_string(chosen) + "/" + std::to_string(required));
    EXPECT_NEAR(popup->AmountImage->fillAmount(),
                std::min(1.0f, static_cast<float>(chosen) / static_cast<float>(required)), 1e-4f);

    ASSERT_TRUE(Press("DeliverGoods"));
    EXPECT_FALSE(road::Finger::Shown("TransferGoods"));
    EXPECT_EQ(account->GetItemCount(InventoryType::HubInventory, kind), chosen);
    EXPECT_EQ(account->GetItemCount(InventoryType::ShipInventory, kind), 20 - chosen);
    EXPECT_NE(page->Rows()[0]->AmountText->text().find("20</color>/"), std::string::npos)
        << "hold and warehouse together still count: " << page->Rows()[0]->AmountText->text();
}

// Home from a battle on 40 % of the hull: the ship page sells a hull level and repairs the ship
// for gold; a restart reads both back, and the next battle's ship carries the level and starts
// on the whole hull.
TEST_F(HubUpgradesRoadTest, AHullLevelAndARepairBoughtInTheShipyardSailIntoTheNextBattle) {
    PlayerData::SetHealth(0.4f);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    EXPECT_FLOAT_EQ(PlayerData::GetHealthSaveData()->Health(), 0.4f) << "no free repair";
    const std::string ship = account->CurrentShipId.HardSetProperty();
    auto hull = [account] {
        return account->CurrentShipSaveData()->GetUpgrade(UpgradeSlotType::Hull)->Level;
    };
    const int levelBefore = hull();
    account->SetHardCurrency(100000);

    ASSERT_TRUE(Press("ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    ASSERT_TRUE(Press("ShipTab"));
    ASSERT_TRUE(road::Finger::Shown("ShipPage"));
    ASSERT_TRUE(road::Finger::Shown("StatRow_Hull"));
    const int gold = account->HardCurrency();
    ASSERT_TRUE(Press("Upgrade_Hull"));
    EXPECT_EQ(hull(), levelBefore + 1);
    EXPECT_LT(account->HardCurrency(), gold);
    ASSERT_TRUE(road::Finger::Shown("RepairShip"));
    const int beforeRepair = account->HardCurrency();
    ASSERT_TRUE(Press("RepairShip"));
    EXPECT_EQ(PlayerData::GetHealthSaveData()->Health(), 1.0f);
    EXPECT_LT(account->HardCurrency(), beforeRepair);
    ASSERT_TRUE(Press("ShipyardClose"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // A new run of the game reads the ship's record and its health back from the save file.
    mainroad::ReadSaveAgain();
    PlayerShipData::ReloadRecords();
    PlayerData::PlayerHealthModifiers.clear();
    PlayerData::SetHealthModifiers(SecurePlayerPrefs::GetString("PlayerMapHealth", ""));
    engine.Step(5);
    EXPECT_EQ(hull(), levelBefore + 1);
    EXPECT_EQ(PlayerData::GetHealthSaveData()->Health(), 1.0f);

    const float expected = account->GetPlayerStats(true, true)->Health();
    PlayerData::CurrentEnemy = content::Battle::RoadEncounter();
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                   engine::Object::FindObjectOfType<Player>() != nullptr;
        },
        30 * 30));
    engine.Step(5);
    auto* player = engine::Object::FindObjectOfType<Player>();
    ASSERT_NE(player->ShipSaveStats, nullptr);
    EXPECT_EQ(player->ShipSaveStats->GetUpgrade(UpgradeSlotType::Hull)->Level, levelBefore + 1);
    Health* health = player->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->StartHealth, expected);
    EXPECT_EQ(health->CurrentHealth(), health->StartHealth) << "the repaired hull";
    EXPECT_EQ(ship, account->CurrentShipId.HardSetProperty());
}

// The warehouse page's cargo bar shows the current ship's cargo; a cargo level bought for it on
// the shipyard's ship page shows there on the next visit.
TEST_F(HubUpgradesRoadTest, ACargoLevelBoughtInTheShipyardShowsOnTheWarehousesCargoBar) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    account->SetHardCurrency(100000);
    auto level = [account] {
        return account->CurrentShipSaveData()->GetUpgrade(UpgradeSlotType::Cargo)->Level;
    };
    auto expected = [account](int at) {
        const PlayerShipData::ShipUpgrade range =
            account->CurrentPlayerShipData()->GetShipStats(UpgradeSlotType::Cargo);
        const auto* row = Database::Instance()->GlobalStats->GetShipStats(UpgradeSlotType::Cargo);
        return std::to_string(std::lround(
                   RewardManager::GetShipUpgrade(&range, row, 0.25f * static_cast<float>(at)))) +
               " / " +
               std::to_string(std::lround(RewardManager::GetShipUpgrade(&range, row, 1.0f)));
    };
    auto bar = [] {
        return engine::Object::FindObjectOfType<Quorvale::Garage::ShipStatsInventory>();
    };
    const int before = level();
    ASSERT_LT(before, 4);

    ASSERT_TRUE(Press("WarehouseButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    ASSERT_TRUE(road::Finger::Shown("CurrentShipCargo"));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->BarValue->text(), expected(before));
    EXPECT_EQ(bar()->Level->text(), "LVL<Size=18>" + std::to_string(before + 1) + "</size>");
    ASSERT_TRUE(Press("Close"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    ASSERT_TRUE(Press("ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    ASSERT_TRUE(Press("ShipTab"));
    ASSERT_TRUE(Press("Upgrade_Cargo"));
    ASSERT_EQ(level(), before + 1);
    ASSERT_NE(expected(before + 1), expected(before));
    ASSERT_TRUE(Press("ShipyardClose"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    ASSERT_TRUE(Press("WarehouseButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    ASSERT_TRUE(road::Finger::Shown("CurrentShipCargo"));
    EXPECT_EQ(bar()->BarValue->text(), expected(before + 1));
    EXPECT_EQ(bar()->Level->text(), "LVL<Size=18>" + std::to_string(before + 2) + "</size>");
    engine.StepSeconds(1.0f);
    const auto* row = Database::Instance()->GlobalStats->GetShipStats(UpgradeSlotType::Cargo);
    ASSERT_GT(row->Value, 0.0f);
    const PlayerShipData::ShipUpgrade range =
        account->CurrentPlayerShipData()->GetShipStats(UpgradeSlotType::Cargo);
    EXPECT_NEAR(
        bar()->LevelSliderCurrent->fillAmount(),
        std::clamp(RewardManager::GetShipUpgrade(&range, row, 0.25f * (before + 1)) / row->Value,
                   0.0f, 1.0f),
        1e-3f)
        << "the bar fills on real time to the new level's share";
}

// The tavern's tab in the shipyard: the crew slider recruits up to where it is dragged for gold,
// and a commander's card sells the commander, who then leads the ship.
TEST_F(HubUpgradesRoadTest, TheTavernRecruitsCrewAndSignsACommander) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    account->SetHardCurrency(100000);
    const int capacity = PlayerShipData::MaxCrew();
    ASSERT_GE(capacity, 10);
    auto record = account->CurrentShipSaveData();
    ASSERT_NE(record, nullptr);
    record->CurrentCrew = capacity * 2 / 5;
    const int aboard = record->CurrentCrew;

    ASSERT_TRUE(Press("ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    ASSERT_TRUE(Press("CrewTab"));
    ASSERT_TRUE(road::Finger::Shown("CrewPage"));
    auto* page = engine::Object::FindObjectOfType<Quorvale::Hub::CrewPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->CrewAmmountSlider->value(), 0.4f, 0.05f);
    // No first mate is equipped: the banner's picture and name stay hidden.
    engine.StepSeconds(1.0f);
    auto* banner = engine::Object::FindObjectOfType<Quorvale::Hub::FirstMateBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->FirstMateName->enabled());
    // From the slider's middle a tenth of its width to the right: 60 % of the capacity.
    const engine::Rect slider = road::Finger::ScreenRect(*road::Finger::Shown("CrewSlider"));
    ASSERT_TRUE(finger.Swipe("CrewSlider", {slider.width * 0.1f, 0.0f}, 4));
    EXPECT_NEAR(page->CrewAmmountSlider->value(), 0.6f, 0.02f);
    const int recruits = page->_recruitToAdd;
    const int price = page->_recruitPrice;
    EXPECT_GT(recruits, 0);
    EXPECT_GT(price, 0);
    const int gold = account->HardCurrency();
    ASSERT_TRUE(Press("Recruit"));
    EXPECT_EQ(record->CurrentCrew, aboard + recruits);
    EXPECT_EQ(account->HardCurrency(), gold - price);

    // The first card's commander serves from the start, the second is for sale, the third waits
    // for the shipyard's next tier.
    EXPECT_TRUE(road::Finger::Shown("CommanderTier"));
    ASSERT_TRUE(road::Finger::Shown("BuyCommander"));
    ASSERT_TRUE(Press("BuyCommander"));
    EXPECT_TRUE(account->CommandorUnlocked(1));
    EXPECT_EQ(account->CurrentCommandorIndex.HardSetProperty(), 1);
    EXPECT_FALSE(road::Finger::Shown("BuyCommander"));

    // The third waits for a tier: its button opens the shipyard's own upgrade page.
    ASSERT_TRUE(Press("CommanderTier"));
    ASSERT_TRUE(road::Finger::Shown("UpgradeMenu"));
    auto* upgrade = engine::Object::FindObjectOfType<HubMenuUpgrade>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_NE(upgrade->MenuData(), nullptr);
    EXPECT_FALSE(upgrade->Rows().empty());
    ASSERT_TRUE(Press("ShipyardUpgradeClose"));
    EXPECT_FALSE(road::Finger::Shown("UpgradeMenu"));

    // The quartermaster's page: choosing Wren makes her the profile's quartermaster.
    ASSERT_TRUE(Press("QuartermasterTab"));
    ASSERT_TRUE(road::Finger::Shown("QuartermasterPage"));
    EXPECT_FALSE(road::Finger::Shown("CrewPage"));
    ASSERT_EQ(account->QuartermasterGender.HardSetProperty(), Gender::Male);
    ASSERT_TRUE(Press("PortraitFemale"));
    EXPECT_EQ(account->QuartermasterGender.HardSetProperty(), Gender::Female);
    engine.StepSeconds(1.5f);
    EXPECT_GT(road::Finger::Shown("PortraitFemale")->sizeDelta().x,
              road::Finger::Shown("PortraitMale")->sizeDelta().x);
}

// The header shows the level the profile reaches and opens to the current ship's name.
TEST_F(HubUpgradesRoadTest, TheHeaderFollowsTheLevelAndOpensToTheShip) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    auto* header = engine::Object::FindObjectOfType<Quorvale::Hub::HeaderUI>();
    ASSERT_NE(header, nullptr);
    engine.Step(2);
    const std::string level = header->TotalLevelText->text();
    EXPECT_NE(level.find(std::to_string(account->Level() + 1)), std::string::npos) << level;
    const int before = account->Level();
    account->GainExperience(1000000, true, true);
    ASSERT_GT(account->Level(), before);
    EXPECT_NE(header->TotalLevelText->text().find(std::to_string(account->Level() + 1)),
              std::string::npos)
        << header->TotalLevelText->text();

    EXPECT_FALSE(road::Finger::Shown("HeaderShipName"));
    ASSERT_TRUE(Press("HeaderToggle"));
    engine.StepSeconds(1.0f);
    ASSERT_TRUE(road::Finger::Shown("HeaderShipName"));
    EXPECT_EQ(header->ShipName->text(), account->CurrentPlayerShipData()->UIFriendlyName);
    EXPECT_TRUE(header->hasLoggedAnalytics);
    ASSERT_TRUE(Press("HeaderToggle"));
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(road::Finger::Shown("HeaderShipName"));
}

}  // namespace
}  // namespace hub_upgrades_road_test
