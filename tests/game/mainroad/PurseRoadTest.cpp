// The purse on the road, at 1280 x 720: the harbour's header shows the gold and gems the captain
// holds; a purchase at the market takes its price off the gold counter on the screen, with coins
// flying from it, and the header shows the new sum on the way back; every page that sells for
// gold or gems, and the bribe of a battle left early, shows both counters, on the screen and
// clear of the page's controls.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/Shop.h"
#include "content/prefabs/UI/SpinTheWheel.h"
#include "content/scenes/Battle.h"
#include "content/scenes/Shipyard.h"
#include "content/scenes/Upgrades.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/economy/core/CurrencyUI.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace purse_road_test {
namespace {

using road::Finger;

class PurseRoadTest : public ::testing::Test {
protected:
    PurseRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 8642);
        engine::Screen::SetResolution(1280, 720);
    }
    ~PurseRoadTest() override { mainroad::TearDownRun(); }

    ::testing::AssertionResult Press(const char* name, int settle = 3) {
        return mainroad::PressWhenFree(engine, finger, name, settle);
    }
    // What the shown purse lacks for a player to read it: both counters with the profile's
    // sums, on the screen and under none of the shown controls ("" when it reads).
    static std::string Unreadable() {
        Account* account = Account::Instance();
        const std::string gold = mainroad::CounterText("GoldCounter");
        const std::string gems = mainroad::CounterText("GemCounter");
        if (gold != std::to_string(account->HardCurrency()) ||
            gems != std::to_string(account->IAPCurrency()))
            return "the purse shows " + gold + " gold and " + gems + " gems";
        engine::RectTransform* purse = Finger::Shown("Purse");
        const engine::Rect at = Finger::ScreenRect(*purse);
        if (at.xMin() < 0 || at.yMin() < 0 || at.xMax() > engine::Screen::width() ||
            at.yMax() > engine::Screen::height())
            return "the purse lies off the screen";
        for (auto* button : engine::Object::FindObjectsOfType<Quorvale::UI::UIButton>()) {
            auto* rect = button->GetComponent<engine::RectTransform>();
            if (rect && Finger::ScreenRect(*rect).Overlaps(at))
                return "the purse lies over " + button->gameObject()->name();
        }
        return "";
    }
    // The coins or gems of the shown counter's pool in flight.
    static int Flying(const char* counter) {
        engine::RectTransform* rect = Finger::Shown(counter);
        auto* ui = rect ? rect->GetComponent<CurrencyUI>() : nullptr;
        int flying = 0;
        if (ui && ui->CurrentCurrencyUI())
            for (const auto& icon : ui->CurrentCurrencyUI()->Pool())
                flying += icon && icon->IsPlaying();
        return flying;
    }

    engine::TempFolder dataDir{"purseroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    Finger finger{script, engine};
};

TEST_F(PurseRoadTest, TheHeaderShowsThePurseAndAMarketPurchaseTakesItsPriceOffTheCounter) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    EXPECT_EQ(Unreadable(), "") << "the harbour's header";
    Account* account = Account::Instance();
    account->SetHardCurrency(1000);
    engine.Step(1);
    EXPECT_EQ(mainroad::CounterText("GoldCounter"), "1000") << "the counter follows the gold";

    ASSERT_TRUE(Press("MarketButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, 30 * 2));
    EXPECT_EQ(Unreadable(), "") << "the market";
    ASSERT_TRUE(Press("ToShip"));
    ASSERT_TRUE(Press("MarketRow_Cloth"));
    ASSERT_TRUE(Press("AddAll"));
    ASSERT_TRUE(Press("MarketTrade", 1));
    EXPECT_EQ(account->HardCurrency(), 600);
    EXPECT_EQ(mainroad::CounterText("GoldCounter"), "600") << "the price comes off on the screen";
    EXPECT_TRUE(engine.StepUntil([] { return Flying("GoldCounter") >= 2; }, 30))
        << "coins fly from the counter to the trade";

    ASSERT_TRUE(Press("Close"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));
    EXPECT_EQ(mainroad::CounterText("GoldCounter"), "600") << "the header's counter";
    EXPECT_EQ(Unreadable(), "");
}

TEST_F(PurseRoadTest, EveryPageThatSellsShowsThePurse) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account::Instance()->SetHardCurrency(2500);
    Account::Instance()->SetIAPCurrency(40);
    struct Page {
        const char* opener;
        const char* menu;
        const char* back;  // none: the back key closes it
    };
    const Page pages[] = {
        {"WarehouseButton", "ShopMenu", "Close"},
        {"ShipyardButton", content::ShipyardScenes::kMenu, "ShipyardClose"},
        {content::Equipment::kHubButton, Quorvale::Equipment::EquipmentManager::kMenu,
         content::Equipment::kHubBack},
        {content::Equipment::kShopButton, content::Equipment::kShopMenu, "EquipmentShopClose"},
        {"UpgradesButton", content::UpgradeScreens::kEquipmentMenu, "UpgradeClose"},
        {"SpinTheWheelButton", content::SpinTheWheelScreen::kMenu, "WheelBack"},
        {"ChestsButton", content::ChestMenus::kInventoryMenu, "CloseInventory"},
        {content::Shop::kHubButton, "IAP", nullptr},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.menu);
        ASSERT_TRUE(Press(page.opener));
        ASSERT_TRUE(engine.StepUntil(
            [&page] {
                return mainroad::CurrentMenu() == page.menu ||
                       Finger::Shown(content::Equipment::kTutorialClose);
            },
            30 * 3))
            << mainroad::CurrentMenu();
        // The equipment screen explains itself on the first visit.
        if (Finger::Shown(content::Equipment::kTutorialClose)) {
            ASSERT_TRUE(Press(content::Equipment::kTutorialClose));
            ASSERT_TRUE(
                engine.StepUntil([&page] { return mainroad::CurrentMenu() == page.menu; }, 30));
        }
        EXPECT_EQ(Unreadable(), "");
        if (page.back)
            ASSERT_TRUE(Press(page.back));
        else
            script.At(script.currentFrame()).KeyPress(engine::KeyCode::Escape),
                engine::Input::SetSource(&script);
        ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3))
            << mainroad::CurrentMenu();
    }
}

// Leaving a battle early costs a bribe in gold or gems: the dialog shows what the captain has.
TEST_F(PurseRoadTest, TheBattlesBribeShowsThePurse) {
    ASSERT_TRUE(mainroad::FightRecord(engine, content::Battle::RoadEncounter()));
    ASSERT_TRUE(Press("Quit"));
    ASSERT_TRUE(engine.StepUntil([] { return Finger::Shown("PayLeave") != nullptr; }, 30 * 3))
        << mainroad::CurrentMenu();
    EXPECT_EQ(Unreadable(), "");
}

}  // namespace
}  // namespace purse_road_test
