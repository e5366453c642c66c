// The shop in the assembled game: the harbour's shop button opens it on its gem packs and a gem
// card buys its pack through the local store; a bribe the gold cannot pay in battle opens it on
// its gold page; the shipyard's ship card buys the shown ship for gold.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/prefabs/UI/Shop.h"
#include "content/scenes/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/shop/ShipCards.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadServices.h"

namespace shop_road_test {
namespace {

// Drives the real menus by pressing named controls and stepping the engine frame by frame, then
// reads the result from the screen, the account and the saved preferences. The fixture prepares
// the run and installs a store bound to a manual dispatcher. Waits on the store go through Until,
// which is handed that dispatcher; waits on menus alone step just the engine. Balances live in the
// one Account instance, so each test sets or records the amounts it depends on before it spends.
class ShopRoadTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so the engine, the folder and the dispatcher
    // already exist when the run is prepared.
    ShopRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        mainroad::InstallLocalStore(dispatcher);
    }
    // Members are destroyed after this body, so the run is torn down while the engine and the data
    // folder still exist.
    ~ShopRoadTest() override { mainroad::TearDownRun(); }

    static std::string Text(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    // The shop's shown page, or -1 while the shop is not shown.
    static int ShopPage() {
        // Several switch menus can exist at once, so the shop's is picked out by being active,
        // having exactly six pages and having its gems tab on show. A shop with a different number
        // of pages would be reported as -1.
        for (auto* pages : engine::Object::FindObjectsOfType<Quorvale::UI::UISwitchMenu>()) {
            if (pages->gameObject()->activeInHierarchy() && pages->Menus.size() == 6 &&
                road::Finger::Shown("ShopTabGems"))
                return pages->SelectedIndex();
        }
        return -1;
    }
    // For results that come through the store, such as its start and a purchase. The engine's own
    // StepUntil is not given the dispatcher.
    template <class F>
    bool Until(F&& done, int frames) {
        return mainroad::UntilWithServices(engine, *dispatcher, done, frames);
    }
    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }

    // Shared because the installed store receives it too, while Until needs the same object.
    std::shared_ptr<platform::ManualDispatcher> dispatcher =
        std::make_shared<platform::ManualDispatcher>();
    engine::TempFolder dataDir{"shoproad"};
    engine::ScriptedInput script;
    // One step is a thirtieth of a second, so a limit of 30 * 3 frames is three seconds of game
    // time.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    // Declared after the script and the engine because it is built from both.
    road::Finger finger{script, engine};
};

TEST_F(ShopRoadTest, TheHarboursShopSellsGemsAndTheShipyardSellsAShipForGold) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();
    // The store must be ready before the gem card is pressed further down.
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    Account* account = Account::Instance();

    // The shop opens on its gem packs; a card buys its pack through the store.
    ASSERT_TRUE(Press(content::Shop::kHubButton));
    ASSERT_TRUE(engine.StepUntil([] { return ShopPage() == content::Shop::kGemsPage; }, 30 * 3))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("GemsSmall") != nullptr; }, 30));
    EXPECT_EQ(Text("GemsPage"), "1/1");
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries found.
    EXPECT_EQ(road::SpritesDrawnBare(), std::vector<std::string>{}) << "the cards' pictures";
    // Taken before the press, so the later checks expect this balance plus the pack's 120 whatever
    // the run started with.
    const int gems = account->IAPCurrency();
    ASSERT_TRUE(Press("GemsSmall"));
    ASSERT_TRUE(Until([&] { return account->IAPCurrency() == gems + 120; }, 30 * 5));
    EXPECT_EQ(mainroad::CounterText("GemCounter"), std::to_string(gems + 120))
        << "the shop shows the gems";
    EXPECT_NE(SecurePlayerPrefs::GetString(IAPManager::kGrantedKey, ""), "") << "saved";
    // The default of -1 stands for a missing entry and cannot pass for the new balance.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", -1), gems + 120);
    // A thank-you window comes after the purchase; it and the shop close.
    while (mainroad::CurrentMenu() != "Hub") {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
        menus->CloseCurrentMenu(false);
        // A few frames let the close take effect before the current menu is read again.
        engine.Step(3);
    }

    // The shipyard's ship card: Grimjaw for 5 000 gold.
    account->HardCurrencyProperty.SetProperty(6000);
    ASSERT_TRUE(Press("ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 3));
    auto* garage = Quorvale::Garage::GarageMenu::Shop();
    ASSERT_NE(garage, nullptr);
    // At most four presses look for the ship. If it never turns up, the loop ends and the
    // assertion after it fails.
    for (int i = 0; i < 4 && garage->CurrentShipId() != "Grimjaw"; ++i) {
        auto* shown = garage->CurrentItem();
        if (shown && shown->ShipID == "Grimjaw") break;
        ASSERT_TRUE(Press("NextShip"));
        engine.Step(10);
    }
    ASSERT_EQ(garage->CurrentItem()->ShipID, "Grimjaw");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("ShipCardBuy") != nullptr; }, 30))
        << "the card sells the ship";
    EXPECT_EQ(Text("GoldPrice"), "5000");
    ASSERT_TRUE(Press("ShipCardBuy"));
    // The gold was set to 6000 before the shipyard opened, and 6000 - 5000 leaves 1000. No wait on
    // the store's dispatcher is needed, unlike for the gem pack.
    EXPECT_EQ(account->HardCurrency(), 1000);
    // Bought, the ship is the player's and becomes the current one.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("SelectedBadge") != nullptr; }, 30))
        << "the shipyard shows the ship as owned";
    EXPECT_EQ(account->CurrentShipId.HardSetProperty(), "Grimjaw");
    EXPECT_EQ(road::Finger::Shown("ShipCard"), nullptr) << "the card goes once the ship is owned";
    EXPECT_EQ(road::Finger::Shown("ShipStoreBuy"), nullptr);
    // Paying in gold also marks the ship's store product as purchased.
    EXPECT_TRUE(IAPManager::GetProduct("ShipGrimjaw")->IsPurchased());
}

TEST_F(ShopRoadTest, ABribeTheGoldCannotPayOpensTheShopsGoldPage) {
    ASSERT_TRUE(mainroad::FightRecord(engine, content::Battle::RoadEncounter()));
    // Emptied once the battle is entered and before the bribe is offered, so the gold cannot cover
    // it.
    Account::Instance()->HardCurrencyProperty.SetProperty(0);
    ASSERT_TRUE(Press("Quit"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::Shown("PayLeave"); }, 30 * 3))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(Press("PayLeave"));
    // The same button that would pay the bribe leads to the shop here, and ShopPage tells the gold
    // page from the gems page.
    ASSERT_TRUE(engine.StepUntil([] { return ShopPage() == content::Shop::kGoldPage; }, 30 * 3))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("GoldPack") != nullptr; }, 30))
        << "the gold page lists its packs";
}

}  // namespace
}  // namespace shop_road_test
