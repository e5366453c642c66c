// The power-up popup in the harbour: opened as its opener would (title, costs, listeners), each
// pay button charges the cost shown beside it, a purchase reports at once and closes the popup a
// second of real time later (also with the game paused), a second tap while it closes buys
// nothing, and a cancel closes it before it reports.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/PowerUps.h"
#include "content/scenes/Hub.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/equipment/fitting/BuyPowerUpPopupUI.h"
#include "game/items/equipment/fitting/PowerUpOffer.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace power_up_road_test {
namespace {

using Quorvale::PowerUp::BuyPowerUpPopupUI;

class PowerUpRoadTest : public ::testing::Test {
protected:
    PowerUpRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 122);
        engine::Screen::SetResolution(1280, 720);
    }
    ~PowerUpRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
            << road::Finger::Blocked(name);
        finger.Tap(name);
    }

    // Opens the popup as a screen offering a power-up would.
    BuyPowerUpPopupUI* Open() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        menus->OpenMenu(content::Equipment::kPowerUpMenu, false, true);
        engine.Step();
        auto* popup = engine::Object::FindObjectOfType<BuyPowerUpPopupUI>();
        if (!popup) return nullptr;
        popup->SetTitle("Skills/Barrel");
        popup->SetAmount(2, 5);
        popup->SetSoftCurrencyCost(30);
        popup->SetHardCurrencyCost(4);
        popup->OnPurchased = [this] { purchasedWhileShown = Shown(); };
        popup->OnCancel = [this] { cancelledWhileShown = Shown(); };
        return popup;
    }
    void EnterTheHub() {
        Account::Instance()->SetCurrentStoryQuestIndex(1);
        ASSERT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
        LoadInScenes::Instance()->LoadMenu();
        ASSERT_TRUE(engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
            30 * 20));
        Press("TutorialClose");
    }
    static std::string TextOf(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        engine::Text* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Shown() { return road::Finger::Shown(content::Equipment::kPowerUpMenu) != nullptr; }

    engine::TempFolder dataDir{"powerup"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
    int purchasedWhileShown = -1;
    int cancelledWhileShown = -1;
};

TEST_F(PowerUpRoadTest, EachButtonChargesItsOwnCostAndThePopupClosesAsItReports) {
    Account* account = Account::Instance();
    EnterTheHub();
    account->HardCurrencyProperty.SetProperty(100);
    account->IapCurrencyProperty.SetProperty(10);

    const struct {
        const char* button;
        int gold, gems;
    } rows[] = {{"PowerUpGold", 70, 10}, {"PowerUpGems", 70, 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(road::Finger::Shown("PowerUpAmount")->GetComponent<engine::Text>()->text(), "2");
        engine::Time::SetTimeScale(0.0f);  // the game paused behind the popup
        purchasedWhileShown = -1;
        Press(row.button);
        EXPECT_EQ(purchasedWhileShown, 1) << "reported at once, before closing";
        EXPECT_EQ(account->HardCurrency(), row.gold);
        EXPECT_EQ(account->IAPCurrency(), row.gems);
        engine.StepSeconds(0.8f);
        EXPECT_TRUE(Shown());
        engine.StepSeconds(0.4f);
        EXPECT_FALSE(Shown());
        engine::Time::SetTimeScale(1.0f);
    }

    // A cancel closes the popup first.
    ASSERT_NE(Open(), nullptr);
    Press("PowerUpCancel");
    EXPECT_EQ(cancelledWhileShown, 0);
    EXPECT_FALSE(Shown());

    // Too little gold: nothing is paid and the popup stays behind the shop the counter opens.
    account->HardCurrencyProperty.SetProperty(10);
    ASSERT_NE(Open(), nullptr);
    purchasedWhileShown = -1;
    Press("PowerUpGold");
    EXPECT_EQ(purchasedWhileShown, -1);
    EXPECT_EQ(account->HardCurrency(), 10);
    EXPECT_TRUE(Shown());
}

TEST_F(PowerUpRoadTest, ADoubleTapBuysOnce) {
    Account* account = Account::Instance();
    EnterTheHub();
    account->HardCurrencyProperty.SetProperty(100);
    account->IapCurrencyProperty.SetProperty(10);
    BuyPowerUpPopupUI* popup = Open();
    ASSERT_NE(popup, nullptr);
    int purchases = 0;
    popup->OnPurchased = [&purchases] { ++purchases; };

    ASSERT_TRUE(finger.Tap("PowerUpGems"));
    engine.StepSeconds(0.23f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(finger.Tap("PowerUpGems")) << "the second tap reaches the button";
    EXPECT_TRUE(finger.Tap("PowerUpGold"));
    EXPECT_EQ(account->IAPCurrency(), 6) << "paid once";
    EXPECT_EQ(account->HardCurrency(), 100);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(popup->HardCurrencyButton->Interactable());
    EXPECT_FALSE(popup->SoftCurrencyButton->Interactable());
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(Shown());

    // Shown again, it sells again.
    ASSERT_EQ(Open(), popup);
    EXPECT_TRUE(popup->HardCurrencyButton->Interactable());
    Press("PowerUpGems");
    EXPECT_EQ(account->IAPCurrency(), 2);
}

TEST_F(PowerUpRoadTest, WithoutListenersAPurchaseStillPaysAndCloses) {
    EnterTheHub();
    Account* account = Account::Instance();
    account->HardCurrencyProperty.SetProperty(50);
    BuyPowerUpPopupUI* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnPurchased = nullptr;
    popup->OnCancel = nullptr;
    Press("PowerUpGold");
    EXPECT_EQ(account->HardCurrency(), 20);
    engine.StepSeconds(1.2f);
    EXPECT_FALSE(Shown());
    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnCancel = nullptr;
    Press("PowerUpCancel");
    EXPECT_FALSE(Shown());
}

// The harbour's power-up slot offers its power-up: a tap opens the popup with the held count
// and the prices, each purchase adds one to the count the slot shows (and the profile keeps),
// and once the most that may be held is reached the popup no longer sells.
TEST_F(PowerUpRoadTest, TheHarbourSlotSellsItsPowerUpUpToTheMostHeld) {
    Account* account = Account::Instance();
    EnterTheHub();
    account->HardCurrencyProperty.SetProperty(1200);
    account->IapCurrencyProperty.SetProperty(7);
    EXPECT_EQ(TextOf("PowerUpSlotCount"), "0");

    const struct {
        const char* button;
        int gold, gems;
    } rows[] = {{"PowerUpGold", 700, 7}, {"PowerUpGems", 700, 2}, {"PowerUpGold", 200, 2}};
    int held = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        Press(content::PowerUps::kSlot);
        engine.Step();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(TextOf("PowerUpAmount"), std::to_string(held));
        EXPECT_EQ(TextOf("PowerUpGoldCost"), "500");
        EXPECT_EQ(TextOf("PowerUpGemCost"), "5");
        Press(row.button);
        ++held;
        EXPECT_EQ(account->HardCurrency(), row.gold);
        EXPECT_EQ(account->IAPCurrency(), row.gems);
        EXPECT_EQ(TextOf("PowerUpSlotCount"), std::to_string(held));
        EXPECT_EQ(Quorvale::PowerUp::PowerUpAmounts::Get(account->PowerUpsData.HardSetProperty(),
                                                         content::PowerUps::kPowerUp),
                  held);
        engine.StepSeconds(1.2f);
        EXPECT_FALSE(Shown());
    }

    // Three held, the most: the popup shows the count but sells no more.
    Press(content::PowerUps::kSlot);
    engine.Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf("PowerUpAmount"), "3");
    finger.Tap("PowerUpGold");
    finger.Tap("PowerUpGems");
    EXPECT_EQ(account->HardCurrency(), 200);
    EXPECT_EQ(account->IAPCurrency(), 2);
    EXPECT_EQ(TextOf("PowerUpSlotCount"), "3");
    Press("PowerUpCancel");
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace power_up_road_test
