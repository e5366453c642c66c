// Interface that belongs to places of the world, on the road: the warehouse's button floats over
// the warehouse and follows it on the screen as the harbour's camera moves, and the world map
// announces its gate to the winter sea in the notification log, whose row sends the map's camera
// there.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/HubWorldButtons.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/TutorialPages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/text/NotificationItem.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/tutorial/TutorialUI.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace world_anchored_road_test {
namespace {

constexpr int kFps = 30;

class WorldAnchoredRoadTest : public ::testing::Test {
protected:
    WorldAnchoredRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2417);
        engine::Screen::SetResolution(1280, 720);
    }
    ~WorldAnchoredRoadTest() override { mainroad::TearDownRun(); }

    // Where the camera shows a point of the world, in screen pixels.
    static engine::Vector2 OnScreen(const engine::Transform& point) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(point.position());
        return {s.x, s.y};
    }

    engine::TempFolder dataDir{"worldanchored"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / kFps};
    road::Finger finger{script, engine};
};

TEST_F(WorldAnchoredRoadTest, TheWarehousesButtonFloatsOverTheWarehouseAsTheCameraMoves) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    engine::GameObject* warehouse = engine::GameObject::Find("Warehouse");
    ASSERT_NE(warehouse, nullptr);
    engine::Transform* point = warehouse->transform();
    engine.StepSeconds(1.0f);  // the buttons have grown in
    engine::RectTransform* button = road::Finger::Shown("WarehouseButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform()->parent()->gameObject()->name(), "BuildingButtons");
    // It stands on the warehouse's foot: its pivot there, the button itself above.
    const auto over = [&] {
        const engine::Vector3 at = button->transform()->position();
        return (engine::Vector2(at.x, at.y) - OnScreen(*point)).Magnitude();
    };
    EXPECT_LT(over(), 1.0f) << "over the warehouse";
    const engine::Rect shown = road::Finger::ScreenRect(*button);
    EXPECT_NEAR(shown.center().x, OnScreen(*point).x, 1.0f);
    EXPECT_GT(shown.yMin(), OnScreen(*point).y) << "above the warehouse";

    // The button opens the warehouse and the camera turns to it; the button stays hidden while
    // the menu covers the harbour.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "WarehouseButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, kFps * 2));
    auto* camera = engine::Object::FindObjectOfType<Quorvale::Hub::ShopCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Target.Get(), point) << "the camera frames the warehouse";
    engine.StepSeconds(2.0f);
    EXPECT_EQ(road::Finger::Shown("WarehouseButton"), nullptr) << "hidden behind the menu";
    const engine::Vector3 framed = engine::Camera::main()->transform()->position();

    // Back on the main menu the camera travels back to the whole harbour; all the way the
    // button keeps over the warehouse.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Close"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, kFps * 2));
    float travelled = 0.0f;
    for (int frame = 0; frame < kFps * 3; ++frame) {
        engine.Step();
        if (!road::Finger::Shown("WarehouseButton")) continue;
        EXPECT_LT(over(), 1.0f) << "frame " << frame;
        travelled = std::max(
            travelled, (engine::Camera::main()->transform()->position() - framed).Magnitude());
    }
    EXPECT_GT(travelled, 5.0f) << "the camera moved while the button showed";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "WarehouseButton"));
    EXPECT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShopMenu"; }, kFps * 2))
        << "the button still opens the warehouse";
}

TEST_F(WorldAnchoredRoadTest, TheMapsLogAnnouncesTheGateAndItsRowShowsIt) {
    // A captain who has read the map's first explanation: the gate is announced from then on.
    SecurePlayerPrefs::SetInt(
        std::string(content::TutorialPages::kMap) + Quorvale::UI::TutorialUI::kSeenSuffix, 1);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(road::OnTheMap(engine));
    engine::GameObject* gate = engine::GameObject::Find("Gate");
    ASSERT_NE(gate, nullptr);

    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestLogButton"));
    Quorvale::UI::NotificationItem* row = nullptr;
    for (auto* item : engine::Object::FindObjectsOfType<Quorvale::UI::NotificationItem>())
        if (item->Id == content::MissionMapScenes::kGateNotification) row = item;
    ASSERT_NE(row, nullptr) << "the gate has a row in the log";
    EXPECT_EQ(row->NotificationTitleText->text(), "A gate to the winter sea");
    EXPECT_TRUE(row->IsNew);

    // Far off at the start; the row's press takes the camera to it.
    const auto fromCentre = [&] {
        const engine::Vector2 at = OnScreen(*gate->transform());
        return (at - engine::Vector2(640.0f, 360.0f)).Magnitude();
    };
    EXPECT_GT(fromCentre(), 400.0f);
    row->gameObject()->SetName("GateRow");
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "GateRow"));
    EXPECT_TRUE(engine.StepUntil([&] { return fromCentre() < 120.0f; }, kFps * 10))
        << "the camera went to the gate: " << fromCentre() << " px off the centre";
    EXPECT_FALSE(row->IsNew) << "pressed, the row is no longer new";
}

TEST_F(WorldAnchoredRoadTest, ALogPopUpThatComesOverTheMapsFirstPagesWaitsUnderThem) {
    // A new captain's first visit: the pages open by themselves, and a notice comes while they
    // are up.
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(road::OnTheMap(engine));
    const auto popUp = [] {
        Quorvale::UI::NotificationLogUI* log = Quorvale::UI::NotificationLogUI::instance();
        return log ? log->PopUp.Get() : nullptr;
    };
    // Any notice of the game that comes now (here one as the map's special ships send theirs).
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("TutorialClose"); }, kFps * 3))
        << "the map's pages are up";
    Quorvale::UI::NotificationLogUI::AddNotification(
        "roadNotice",
        std::make_shared<Quorvale::UI::NotificationBase>("Notifications/Legendary Ship", "",
                                                         nullptr, nullptr, "", engine::Template()),
        true, true);
    ASSERT_NE(popUp(), nullptr);
    for (int frame = 0; frame < kFps; ++frame) {
        engine.Step();
        EXPECT_FALSE(popUp()->gameObject()->activeInHierarchy()) << "frame " << frame;
    }

    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "TutorialClose"));
    engine.Step();
    EXPECT_TRUE(popUp()->gameObject()->activeInHierarchy()) << "the pages closed, it shows";
    EXPECT_GT(popUp()->alpha(), 0.5f) << "with the rest of its time";
}

}  // namespace
}  // namespace world_anchored_road_test
