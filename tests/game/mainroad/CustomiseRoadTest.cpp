// The shipyard's flag shop on the road: a flag bought with gems in the harbour's shipyard goes
// up on the current ship, the dressing room's flag browser previews another and puts the bought
// one back when it closes, and the next battle, after a restart of the game, flies that flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/Flag.h"
#include "game/ships/core/Sail.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace customise_road_test {
namespace {

using Quorvale::Hub::BuildingProgress;

class CustomiseRoadTest : public ::testing::Test {
protected:
    CustomiseRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 1357);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~CustomiseRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    // Presses the control `control` inside the shown row `row` (the rows of a list share their
    // controls' names), as a finger at its centre.
    ::testing::AssertionResult PressIn(const std::string& row, const std::string& control) {
        engine::RectTransform* rowRect = road::Finger::Shown(row);
        if (!rowRect) return ::testing::AssertionFailure() << "no row " << row << " is shown";
        engine::Transform* child = rowRect->transform()->FindDeep(control);
        auto* rect = child ? child->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !child->gameObject()->activeInHierarchy())
            return ::testing::AssertionFailure() << row << " shows no " << control;
        const engine::Vector2 at = road::Finger::ScreenRect(*rect).center();
        const std::string blocked = road::Finger::BlockedAt(*rect, at);
        if (!blocked.empty()) return ::testing::AssertionFailure() << blocked;
        engine::Input::SetSource(&script);
        script.At(script.currentFrame()).TouchBegin(0, at);
        engine.Step();
        script.At(script.currentFrame()).TouchEnd(0, at);
        engine.Step(3);
        return ::testing::AssertionSuccess();
    }

    // The flag cloth of a ship (not its sail emblem, which is a kind of flag too).
    static Flag* Cloth(engine::Component& ship) {
        for (Flag* flag : ship.GetComponentsInChildren<Flag>(true))
            if (!dynamic_cast<Sail*>(flag)) return flag;
        return nullptr;
    }

    static std::string Menu() { return mainroad::CurrentMenu(); }
    static std::string CurrentFlag() {
        auto record = Account::Instance()->CurrentShipSaveData();
        return record ? record->FlagId : std::string();
    }

    engine::TempFolder dataDir{"customiseroad"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(CustomiseRoadTest, ABoughtFlagFliesOnTheShipInTheNextBattleAfterARestart) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_EQ(Account::Instance()->CurrentShipId.HardSetProperty(), "El_Gigante");
    Account::Instance()->SetIAPCurrency(800);

    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShipYard"; }, 30 * 2)) << Menu();
    Press("FlagsShopTab");
    ASSERT_TRUE(road::Finger::Shown("FlagsShopPage"));
    ASSERT_TRUE(road::Finger::Shown("FlagRow_France"));
    EXPECT_FALSE(road::Finger::Shown("FlagRow_Yuletide")) << "an event flag not owned";
    ASSERT_TRUE(PressIn("FlagRow_France", "BuyFlag"));
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 300) << "a quarter of the flags' top price";
    EXPECT_EQ(CurrentFlag(), "France");
    EXPECT_EQ(Quorvale::Hub::ReadUnlocks("FlagUnlocks"), std::vector<std::string>{"France"});
    EXPECT_TRUE(road::Finger::Shown("FlagRow_France")
                    ->transform()
                    ->FindDeep("SelectFlag")
                    ->gameObject()
                    ->activeSelf());
    // The special flags wait for the shipyard's second tier.
    engine::RectTransform* pirate = road::Finger::Shown("FlagRow_Pirate");
    ASSERT_NE(pirate, nullptr);
    EXPECT_TRUE(pirate->transform()->FindDeep("FlagTier")->gameObject()->activeSelf());
    auto* model = Quorvale::Garage::GarageMenu::Shop()->CurrentItem();
    ASSERT_NE(model, nullptr);
    Flag* cloth = Cloth(*model);
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(cloth->newFlag, nullptr);
    EXPECT_EQ(cloth->newFlag->name, "Flag_France") << "the shipyard's model flies it at once";

    // The dressing room previews the other owned flag and puts the bought one back on leaving.
    Press("DressTab");
    ASSERT_TRUE(road::Finger::Shown("FlagBrowser"));
    Press("FlagPrevious");
    EXPECT_EQ(CurrentFlag(), "Default");
    EXPECT_TRUE(road::Finger::Shown("FlagEquip"));
    EXPECT_EQ(cloth->newFlag->name, "Flag_Default");
    Press("DressTab");
    EXPECT_FALSE(road::Finger::Shown("FlagBrowser"));
    EXPECT_EQ(CurrentFlag(), "France");
    Press("ShipyardClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // A new run of the game reads the ship's record back from the save file.
    mainroad::ReadSaveAgain();
    PlayerShipData::ReloadRecords();
    engine.Step(5);
    EXPECT_EQ(CurrentFlag(), "France");

    Press("EndlessButton");
    Press("PlayEndless");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("Endless") &&
                   engine::Object::FindObjectOfType<Player>() != nullptr;
        },
        30 * 40));
    engine.Step(5);
    auto* player = engine::Object::FindObjectOfType<Player>();
    EXPECT_EQ(player->GetFlagID(), "France");
    Flag* flag = Cloth(*player);
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(flag->newFlag, nullptr);
    EXPECT_EQ(flag->newFlag->name, "Flag_France");
    ASSERT_NE(flag->mat, nullptr);
    EXPECT_EQ(flag->mat->mainTexture(), flag->newFlag);
}

// The shipyard's gun and sail upgrade shops sell for gold: a bought gun upgrade waits to be
// selected, a bought sail upgrade is set at once, and the treasure's upgrades stay hidden.
TEST_F(CustomiseRoadTest, TheUpgradeShopsSellGunsAndSailsForGold) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* profile = Account::Instance();
    profile->SetHardCurrency(2000);
    const std::string guns = profile->CurrentGunUpgradeId.HardSetProperty();

    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShipYard"; }, 30 * 2)) << Menu();
    Press("GunUpgradesTab");
    ASSERT_TRUE(road::Finger::Shown("GunUpgradesPage"));
    EXPECT_FALSE(road::Finger::Shown("GunUpgradeRow_Dragon")) << "the treasure is not found yet";
    ASSERT_TRUE(PressIn("GunUpgradeRow_Bronze", "BuyUpgrade"));
    EXPECT_EQ(profile->HardCurrency(), 1000) << "a quarter of 4000";
    EXPECT_EQ(profile->CurrentGunUpgradeId.HardSetProperty(), guns) << "bought, not yet selected";
    EXPECT_EQ(Quorvale::Hub::ReadUnlocks("ShopGunUpgrades"), std::vector<std::string>{"Bronze"});
    ASSERT_TRUE(PressIn("GunUpgradeRow_Bronze", "SelectUpgrade"));
    EXPECT_EQ(profile->CurrentGunUpgradeId.HardSetProperty(), "Bronze");

    Press("SailUpgradesTab");
    EXPECT_FALSE(road::Finger::Shown("GunUpgradesPage"));
    ASSERT_TRUE(PressIn("SailUpgradeRow_Canvas", "BuyUpgrade"));
    EXPECT_EQ(profile->HardCurrency(), 0);
    EXPECT_EQ(profile->CurrentSailUpgradeId.HardSetProperty(), "Canvas") << "set at once";
    EXPECT_EQ(Quorvale::Hub::ReadUnlocks("SailUpgrades"), std::vector<std::string>{"Canvas"});
}

}  // namespace
}  // namespace customise_road_test
