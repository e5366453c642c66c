// The harbour on the road: a later start reaches the hub, its building button opens the
// building's menu, a timed upgrade swaps the building's model on the test clock, and the hub's
// ways out lead to the world map and to the endless waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/SpinTheWheel.h"
#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/HubQuests.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/hub/menus/WarehouseMenu.h"
#include "game/hub/scene/HubManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/ControlType.h"
#include "game/ships/control/InputManagerBase.h"
#include "game/ships/control/ThrottleType.h"
#include "game/ships/core/ShipProfile.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/AnalyticsRecorder.h"

namespace hub_road_test {
namespace {

using Quorvale::Hub::BuildingProgress;

class HubRoadTest : public ::testing::Test {
protected:
    HubRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 1357);
        engine::Screen::SetResolution(1280, 720);
        BuildingProgress::SetClock([this] { return now; });
    }
    ~HubRoadTest() override { mainroad::TearDownRun(); }

    // A start of a profile past the first story battle: the harbour.
    void StartInTheHub() {
        ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
        ASSERT_FALSE(road::Finger::Shown("TutorialPage"));
    }

    // Presses the control once the loading screen has cleared and it takes the finger.
    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
            << road::Finger::Blocked(name);
        finger.Tap(name);
    }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }

    engine::TempFolder dataDir{"hubroad"};
    std::int64_t now = 638'000'000'000'000'000;  // the trusted clock, UTC ticks
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HubRoadTest, TheWarehouseOpensUpgradesAndTheHarbourLeadsOut) {
    StartInTheHub();
    EXPECT_NE(engine::Object::FindObjectOfType<Quorvale::Hub::HubManager>(), nullptr);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", 0), 1);
    auto* warehouse = engine::Object::FindObjectOfType<Quorvale::Hub::Building>();
    ASSERT_NE(warehouse, nullptr);
    ASSERT_TRUE(warehouse->menuData);
    EXPECT_EQ(warehouse->curLevel, 0);
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 5));

    // The building's button opens the shared building menu with the warehouse's page, and
    // the camera turns to the warehouse.
    Press("WarehouseButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ShopMenu"; }, 30 * 2)) << Menu();
    auto* container = engine::Object::FindObjectOfType<Quorvale::Hub::ShopMenuUI>();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->CurrentMenu(), nullptr);
    auto* page = container->CurrentMenu()->GetComponent<Quorvale::Hub::WarehouseMenu>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->MenuData(), warehouse->menuData);
    EXPECT_EQ(page->MenuName->text(), "Warehouse");
    EXPECT_EQ(page->MenuLevelNumber->text(), "1");
    auto* camera = engine::Object::FindObjectOfType<Quorvale::Hub::ShopCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Target.Get(), warehouse->transform());
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(road::Finger::Shown("WarehouseButton")) << "the buttons hide behind a menu";

    // A timed upgrade, as the building's upgrade page starts it: scaffolding while it builds,
    // the next level's model once its time on the trusted clock is up.
    BuildingProgress& progress = BuildingProgress::Of(warehouse->menuData);
    progress.UpgradeShop();
    ASSERT_NE(warehouse->CurrentModel(), nullptr);
    EXPECT_TRUE(warehouse->CurrentModel()->construction->activeSelf());
    engine.Step(10);
    EXPECT_EQ(warehouse->curLevel, 0);
    now += static_cast<std::int64_t>(warehouse->menuData->BuildTimeInSeconds.at(0)) * 10'000'000;
    engine.Step();
    EXPECT_EQ(warehouse->curLevel, 1) << "the model swaps on the first frame after the time";
    EXPECT_FALSE(warehouse->CurrentModel()->construction->activeSelf());
    EXPECT_EQ(page->MenuLevelNumber->text(), "2");

    // Back to the harbour; "SET SAIL" loads the world map.
    Press("Close");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("WarehouseButton"); }, 30 * 2));
    Press("SetSail");
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("MissionMap"); }, 30 * 20));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::HubScenes::kEssentials));
}

TEST_F(HubRoadTest, TheEndlessButtonPlaysAWave) {
    StartInTheHub();
    Press("EndlessButton");
    Press("PlayEndless");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("Endless") && EndlessManager::Instance() &&
                   !mainroad::Afloat().empty();
        },
        30 * 40))
        << "the endless waves start";
    EXPECT_EQ(EndlessManager::Instance()->CurrentWave(), 0) << "the first wave";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::HubScenes::kHub));
}

// The harbour's settings choose the steering layout: the choice is stored, reported once the
// settings close, and the next battle shows that layout.
TEST_F(HubRoadTest, TheSettingsChooseTheSteeringOfTheNextBattle) {
    auto analytics = std::make_shared<testsupport::AnalyticsRecorder>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    StartInTheHub();
    ASSERT_EQ(ShipProfile::Get().MovementControls(), static_cast<int>(ThrottleType::Wheel));
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 5));
    Press("SettingsButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Settings"; }, 30 * 2)) << Menu();
    Press("ArrowsButton");
    EXPECT_EQ(ShipProfile::Get().MovementControls(), static_cast<int>(ThrottleType::Arrows));
    // The camera control: the button names the type it switches the battle camera to.
    auto label = [] {
        engine::RectTransform* button = road::Finger::Shown("CameraControlButton");
        auto* text =
            button ? button->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    };
    std::vector<int> cameraTypes;
    EventManager::OnRotateControlSetupChanged.Add([&](int t) { cameraTypes.push_back(t); });
    ASSERT_EQ(label(), "Touch");
    Press("CameraControlButton");
    EXPECT_EQ(label(), "Tilt");
    Press("CameraControlButton");
    EXPECT_EQ(label(), "Touch");
    EXPECT_EQ(cameraTypes, (std::vector<int>{static_cast<int>(ControlType::Tilt),
                                             static_cast<int>(ControlType::Touch)}));
    Press("BackButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();
    engine.Step();
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "Controls_Arrows "), 1)
        << "the change is reported once the settings close";

    Press("EndlessButton");
    Press("PlayEndless");
    InputManagerBase* input = nullptr;
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            input = engine::Object::FindObjectOfType<InputManagerBase>();
            return engine::SceneManager::IsLoaded("Endless") && input;
        },
        30 * 40));
    engine.Step();
    ASSERT_EQ(input->ThrottleControls.size(), 2u);
    EXPECT_FALSE(input->ThrottleControls[0]->activeSelf()) << "the wheel is hidden";
    EXPECT_TRUE(input->ThrottleControls[1]->activeSelf()) << "the arrows are shown";
}

}  // namespace

namespace {

// The harbour's MAPS button opens the treasure maps' menu with a button per treasure, and its
// BACK returns to the harbour.
TEST_F(HubRoadTest, TheMapsButtonOpensTheTreasureMapsAndBackReturns) {
    StartInTheHub();
    Press(content::HubQuests::kTreasureMapsButton);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("Treasure10") != nullptr; }, 30))
        << "the treasure maps' menu opens";
    EXPECT_TRUE(road::Finger::Shown("Treasure1"));
    Press("CloseTreasureMaps");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("Treasure1") == nullptr; }, 30));
    EXPECT_TRUE(engine.StepUntil([] { return road::Finger::Shown("WarehouseButton"); }, 30 * 2))
        << "back in the harbour";
}

// The more-games button belongs to the harbour's own page: it takes a press there and goes with
// that page when a building's page or a menu opens, so it never covers their controls.
TEST_F(HubRoadTest, TheMoreGamesButtonStaysOnTheHarboursOwnPage) {
    StartInTheHub();
    const struct {
        const char* button;
        const char* menu;
    } pages[] = {{"ShipyardButton", "ShipYard"},
                 {"SpinTheWheelButton", content::SpinTheWheelScreen::kMenu},
                 {"SettingsButton", "Settings"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.menu);
        ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 3)) << Menu();
        EXPECT_TRUE(engine.StepUntil(
            [] { return road::Finger::Blocked("MoreGamesButton").empty(); }, 30 * 2))
            << road::Finger::Blocked("MoreGamesButton");
        Press(page.button);
        ASSERT_TRUE(engine.StepUntil([&] { return Menu() == page.menu; }, 30 * 2)) << Menu();
        engine.Step(15);
        EXPECT_EQ(road::Finger::Shown("MoreGamesButton"), nullptr);
        script.At(script.currentFrame()).KeyPress(engine::KeyCode::Escape);
        engine::Input::SetSource(&script);
        engine.Step(10);
    }
}

}  // namespace
}  // namespace hub_road_test
