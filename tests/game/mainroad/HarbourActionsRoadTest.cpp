// The harbour's actions on the road, each by touch from the main menu and each judged by what
// the screen shows next: a spare cannon fitted by tapping it and EQUIP and a spare sail dragged
// onto a slot (the ship's figures on the panel follow, and so do the battle's), an empty chest
// place leading to the shop's chests and a bought chest shown in the treasure room, a forge that
// shows its price, pays it and shows the refund, and the gift tree's present shown in the room.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/Shop.h"
#include "content/scenes/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/items/equipment/fitting/PartScroll.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadServices.h"

namespace harbour_actions_road_test {
namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentManager;
using Quorvale::Equipment::PartScrollItem;

class HarbourActionsRoadTest : public ::testing::Test {
protected:
    HarbourActionsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 4711);
        engine::Screen::SetResolution(1280, 720);
        mainroad::InstallLocalStore(dispatcher);
        // The buildings' clock (the gem mine's day) moves only when a test moves it.
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
    }
    ~HarbourActionsRoadTest() override {
        Quorvale::Hub::BuildingProgress::SetClock({});
        mainroad::TearDownRun();
    }

    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }
    template <class F>
    bool Until(F&& done, int frames) {
        return mainroad::UntilWithServices(engine, *dispatcher, done, frames);
    }
    static std::string Text(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    // The text of the shown control `name`'s label `child`.
    static std::string LabelOf(const char* name, const char* child) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        if (!rect) return "<none>";
        for (auto* text : rect->GetComponentsInChildren<engine::Text>())
            if (text->gameObject()->name() == child) return text->text();
        return "<none>";
    }

    // Whether the shown button `name` reads as off (its face dimmed and see-through).
    static bool LooksOff(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* face = rect ? rect->GetComponent<engine::Image>() : nullptr;
        return face && face->color().a < 0.9f;
    }

    // The equipment screen, opened from the harbour's main menu past its first-visit page.
    EquipmentManager* OpenTheEquipment() {
        EXPECT_TRUE(Press(content::Equipment::kHubButton));
        if (mainroad::CurrentMenu() == content::Equipment::kTutorialMenu) {
            EXPECT_TRUE(Press(content::Equipment::kTutorialClose));
        }
        EXPECT_EQ(mainroad::CurrentMenu(), EquipmentManager::kMenu);
        return engine::Object::FindObjectOfType<EquipmentManager>();
    }
    // The shown list element, and where a fingertip lands on it: off its centre, as a real
    // finger does, so an element the row squashed to a line takes no touch.
    static PartScrollItem* Listed(EquipmentManager& screen) {
        for (PartScrollItem* e : screen.ItemScroll->ActiveElements())
            if (e->gameObject()->activeInHierarchy() && e->CurPart()) return e;
        return nullptr;
    }
    static engine::Vector2 Fingertip(engine::Component& c) {
        const engine::Rect r = road::Finger::ScreenRect(*c.GetComponent<engine::RectTransform>());
        return r.center() + engine::Vector2{r.width * 0.3f, r.height * 0.3f};
    }
    // Steps through the treasure room as a player does (opening its cards, then closing it)
    // until it is gone; `titles` gets the titles of the cards it showed. False when it never
    // showed or never closed.
    bool SeeTheRoom(std::vector<std::string>& titles) {
        if (!Until([] { return road::Finger::Shown("OpenAllCards") != nullptr; }, 30 * 10))
            return false;
        return Until(
            [this, &titles] {
                if (titles.empty() && road::Finger::Shown("CloseTreasure")) {
                    for (auto* text : engine::Object::FindObjectsOfType<engine::Text>())
                        if (text->gameObject()->name() == "Title" &&
                            text->gameObject()->activeInHierarchy() &&
                            text->transform()->parent()->parent()->gameObject()->name() == "Card")
                            titles.push_back(text->text());
                }
                finger.SeeTheTreasureRoom();
                return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName);
            },
            30 * 30);
    }
    // The shop's shown page, -1 while it is not shown.
    static int ShopPage() {
        for (auto* pages : engine::Object::FindObjectsOfType<Quorvale::UI::UISwitchMenu>())
            if (pages->gameObject()->activeInHierarchy() && road::Finger::Shown("ShopTabChests"))
                return pages->SelectedIndex();
        return -1;
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher =
        std::make_shared<platform::ManualDispatcher>();
    std::int64_t now = 638'100'000'000'000'000;
    engine::TempFolder dataDir{"harbouractions"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HarbourActionsRoadTest, ASpareCannonTappedAndASpareSailDraggedAreFittedAndCounted) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    const float damage = account->CalcUpgrade(UpgradeSlotType::Damage);
    const float speed = account->CalcUpgrade(UpgradeSlotType::Speed);
    EquipmentManager* screen = OpenTheEquipment();
    ASSERT_NE(screen, nullptr);
    Quorvale::Equipment::EquipmentStats* ship = screen->ShipSelectStats.Get();
    ASSERT_NE(ship, nullptr);
    const std::string damageShown = ship->Damage.MainText->text();
    const std::string speedShown = ship->Speed.MainText->text();

    // The spare cannon: a tap picks it, the inspector offers EQUIP, and the ship's damage on the
    // panel grows by its figure.
    PartScrollItem* cannon = Listed(*screen);
    ASSERT_NE(cannon, nullptr);
    const auto fitted = std::dynamic_pointer_cast<EquipmentData>(cannon->CurPart());
    ASSERT_TRUE(fitted);
    ASSERT_GE(road::Finger::ScreenRect(*cannon->GetComponent<engine::RectTransform>()).height,
              40.0f)
        << "the element is a fingertip high";
    finger.TouchAt(Fingertip(*cannon));
    finger.Up();
    ASSERT_TRUE(Press("EquipButton"));
    EXPECT_EQ(screen->Categories[0].Equipped[0], fitted);
    EXPECT_EQ(ship->Damage.MainText->text(),
              std::to_string(std::stoi(damageShown) + fitted->Damage));
    ASSERT_TRUE(Press("InspectorClose"));

    // The spare sail, dragged out of the list onto the first sail slot: the speed grows.
    ASSERT_TRUE(Press(content::Equipment::kTabs[1]));
    PartScrollItem* sail = Listed(*screen);
    ASSERT_NE(sail, nullptr);
    const auto rigged = std::dynamic_pointer_cast<EquipmentData>(sail->CurPart());
    ASSERT_TRUE(rigged && rigged->Type == EquipmentType::Sail);
    finger.TouchAt(Fingertip(*sail));
    finger.SlideTo(finger.At() + engine::Vector2{0, 60});
    finger.SlideTo(
        road::Finger::ScreenRect(
            *screen->Categories[1].Slots->slots[0]->GetComponent<engine::RectTransform>())
            .center());
    finger.Up();
    EXPECT_EQ(screen->Categories[1].Equipped[0], rigged);
    EXPECT_EQ(ship->Speed.MainText->text(), std::to_string(std::stoi(speedShown) + rigged->Speed));

    // Leaving keeps both, and the battle's figures follow the fitted pieces.
    ASSERT_TRUE(Press(content::Equipment::kHubBack));
    EXPECT_NE(mainroad::CurrentMenu(), EquipmentManager::kMenu);
    EXPECT_FLOAT_EQ(account->CalcUpgrade(UpgradeSlotType::Damage),
                    damage + static_cast<float>(fitted->Damage));
    // A sail's speed reaches the battle in tenths.
    EXPECT_FLOAT_EQ(account->CalcUpgrade(UpgradeSlotType::Speed),
                    speed + static_cast<float>(rigged->Speed / 10));
}

TEST_F(HarbourActionsRoadTest, AnEmptyChestPlaceLeadsToTheShopsChestsAndABoughtOneIsShown) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();
    ASSERT_TRUE(Until([] { return IAPManager::IsInitialized(); }, 30 * 10));
    const std::vector<int> cards = UpgradeMaterials::OwnedUpgradeMaterials();

    ASSERT_TRUE(Press("ChestsButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), content::ChestMenus::kInventoryMenu);
    ASSERT_TRUE(Press("BuyChests"));
    ASSERT_TRUE(Until([] { return ShopPage() == content::Shop::kChestsPage; }, 30 * 3))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(Until([] { return road::Finger::Shown("GoldenChest") != nullptr; }, 30));
    // The chest is paid in gems on its card's buy control.
    Account::Instance()->IapCurrencyProperty.SetHardSetProperty(300);
    ASSERT_TRUE(Press("ChestBuy"));
    EXPECT_EQ(Account::Instance()->IAPCurrency(), 50);

    // The bought chest opens in the treasure room, whose cards the player sees.
    std::vector<std::string> titles;
    ASSERT_TRUE(SeeTheRoom(titles));
    EXPECT_FALSE(titles.empty()) << "the room shows the chest's cards";
    for (const std::string& title : titles) EXPECT_FALSE(title.empty());
    EXPECT_NE(UpgradeMaterials::OwnedUpgradeMaterials(), cards) << "its cards are owned";
}

TEST_F(HarbourActionsRoadTest, AForgeShowsItsPricePaysItAndShowsTheRefundedCards) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    // Loot of earlier voyages: gold and one top card.
    Account::Instance()->SetHardCurrency(20000);
    const UpgradeMaterial card{3};
    ASSERT_TRUE(UpgradeMaterials::AddCard(&card));

    ASSERT_TRUE(Press("UpgradesButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), content::UpgradeScreens::kEquipmentMenu);
    const std::string caption = LabelOf("UpgradeItemSlot", "Label");
    EXPECT_EQ(LabelOf("Material3", "Remaining"), "1");
    EXPECT_TRUE(LooksOff("Forge")) << "nothing put in, nothing to forge";
    ASSERT_TRUE(finger.Down("Material3"));
    engine.Step(4);
    finger.Up();
    engine.Step(6);
    EXPECT_FALSE(LooksOff("Forge")) << "the card reaches the next tier";
    EXPECT_EQ(Text("UpgradeCost"), "5089");
    EXPECT_EQ(Text("LevelProgress"), "250 / 15");
    ASSERT_TRUE(Press("Forge"));
    EXPECT_EQ(mainroad::CounterText("GoldCounter"), "14K") << "20000 less the price";
    EXPECT_NE(LabelOf("UpgradeItemSlot", "Label"), caption) << "the next tier's figure";
    EXPECT_EQ(Text("LevelProgress").rfind("0 / ", 0), 0u) << "the next tier starts empty";
    engine.Step(6);
    EXPECT_TRUE(LooksOff("Forge"));
    // The 235 levels past the tier come back as cards.
    const char* materials[] = {"Material0", "Material1", "Material2", "Material3"};
    const char* refunded[] = {"5", "1", "2", "0"};
    for (int tier = 0; tier < 4; ++tier)
        EXPECT_EQ(LabelOf(materials[tier], "Remaining"), refunded[tier]) << tier;
}

TEST_F(HarbourActionsRoadTest, TheGiftTreesPresentIsShownInTheTreasureRoom) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(Press("GiftTreeButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), "ChristmasTree");
    ASSERT_TRUE(Press("GiftClaim"));
    std::vector<std::string> titles;
    ASSERT_TRUE(SeeTheRoom(titles));
    EXPECT_FALSE(titles.empty()) << "the room shows the present's cards";
    EXPECT_TRUE(Until([] { return road::Finger::Shown("GiftNotAvailableGroup") != nullptr; }, 30));
}

TEST_F(HarbourActionsRoadTest, TheMinesCollectReadsOffUntilAGemIsReadyAndThenPaysIt) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(Press("GemMineButton"));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("MinePage") != nullptr; }, 30 * 2));
    engine.StepSeconds(6.0f);  // the cart rolls to where the cycle stands
    EXPECT_TRUE(LooksOff("CollectGems")) << "no gem is ready at the start";

    // The first of the day's five gems is ready after a fifth of the day.
    now += 5 * engine::TimeSpan::TicksPerHour;
    ASSERT_TRUE(Press("Close"));
    ASSERT_TRUE(Press("GemMineButton"));
    ASSERT_TRUE(Until([] { return road::Finger::Shown("MinePage") != nullptr; }, 30 * 2));
    engine.StepSeconds(6.0f);
    EXPECT_FALSE(LooksOff("CollectGems"));
    const std::string gems = mainroad::CounterText("GemCounter");
    ASSERT_TRUE(Press("CollectGems"));
    engine.StepSeconds(2.0f);
    EXPECT_NE(mainroad::CounterText("GemCounter"), gems) << "the purse shows the mined gems";
    EXPECT_TRUE(LooksOff("CollectGems")) << "the next cycle starts empty";
}

}  // namespace
}  // namespace harbour_actions_road_test
