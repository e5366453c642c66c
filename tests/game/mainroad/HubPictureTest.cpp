// The harbour drawn in an off-screen window, looked at as a player would once the first visit's
// explanation is closed: the warehouse stands out from the water, the building's button, the
// settings and the ways out are on the screen with readable labels, and nothing is drawn in the
// palette's missing colour or left plain white.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Hub.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/menus/Building.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace hub_picture_test {
namespace {

using engine::Color32;
using road::Picture;

class HubPictureTest : public ::testing::Test {
protected:
    ~HubPictureTest() override {
        window.reset();
        mainroad::TearDownRun();
    }

    // Opens the off-screen window and comes into the harbour.
    bool OpenHub() {
        engine::WindowOptions options;
        options.visible = false;
        options.frameTime = 1.0f / 30.0f;
        window = engine::WindowBackend::Create(options);
        if (!window) return false;
        mainroad::PrepareRun(dataDir.path(), 1234);
        LoadInScenes::Instance()->LoadMenu();
        const bool loaded = engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
            30 * 20);
        engine.Step(90);  // the loading screen gone, the camera over the harbour
        // The first visit's explanation read and closed, as a player does.
        if (loaded && road::Finger::Shown("TutorialPage")) {
            finger.Tap("TutorialClose");
            engine.Step(15);
        }
        return loaded && !road::Finger::Shown("TutorialPage");
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"hubpicture"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(HubPictureTest, TheWarehouseStandsOutAndTheButtonsAreReadable) {
    if (!OpenHub() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    ASSERT_TRUE(engine::Camera::main());
    const Picture shot = Picture::Shot();
    ASSERT_GT(shot.pixels.width, 0);

    // The warehouse against the water beside the quay.
    auto* warehouse = engine::Object::FindObjectOfType<Quorvale::Hub::Building>();
    ASSERT_NE(warehouse, nullptr);
    const engine::Vector3 hall = warehouse->transform()->position() + engine::Vector3(0, 3, 0);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(hall);
    ASSERT_TRUE(s.z > 0.0f && shot.Inside(static_cast<int>(s.x), static_cast<int>(s.y)))
        << "the warehouse is on the screen";
    const Color32 building = shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
    const Color32 water = shot.At(5, shot.pixels.height - 5);
    EXPECT_GT(road::Distance(building, water), 60) << "the warehouse is lost in the water";

    // Little of the frame is the missing colour or plain white.
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
    EXPECT_LT(shares.white, 0.02) << "left plain white";
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();

    // The harbour's controls: wholly on the screen, none over another, their labels readable.
    const char* const controls[] = {"WarehouseButton", "ShipyardButton", "QuestBoardButton",
                                    "MarketButton",    "SetSail",        "EndlessButton",
                                    "Multiplayer",     "SettingsButton", "SpinTheWheelButton",
                                    "GiftTreeButton",  "CargoHold",      "QuestLogButton",
                                    "ShowTutorial",    "GemMineButton",  "TreasureMapsButton"};
    std::vector<engine::Rect> placed;
    for (const char* name : controls) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        ASSERT_NE(rect, nullptr) << name;
        const engine::Rect r = road::Finger::ScreenRect(*rect);
        for (std::size_t i = 0; i < placed.size(); ++i)
            EXPECT_FALSE(placed[i].Overlaps(r)) << name << " covers " << controls[i];
        placed.push_back(r);
        const int x0 = static_cast<int>(r.xMin()), y0 = static_cast<int>(r.yMin());
        const int x1 = static_cast<int>(r.xMax()), y1 = static_cast<int>(r.yMax());
        EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= shot.pixels.width && y1 <= shot.pixels.height)
            << name << " runs off the screen";
        if (std::string(name) != "CargoHold") {  // the cargo overview is cells, not a label
            EXPECT_GE(road::LabelContrast(shot, x0, y0, x1, y1), 3.0f)
                << name << "'s label is hard to read";
        }
    }
}

// The settings open over a blurred harbour: beside the settings' own controls the harbour's
// edges soften well past what the settings' shade alone leaves of them.
TEST_F(HubPictureTest, TheSettingsBlurTheHarbourBehindThem) {
    if (!OpenHub() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    // The summed steps between neighbouring pixels over a band of the left of the screen.
    const auto edges = [](const Picture& shot) {
        long sum = 0;
        for (int y = shot.pixels.height / 4; y < shot.pixels.height * 3 / 4; ++y)
            for (int x = 10; x < shot.pixels.width / 5; ++x)
                sum += road::Distance(shot.At(x, y), shot.At(x + 1, y)) +
                       road::Distance(shot.At(x, y), shot.At(x, y + 1));
        return sum;
    };
    const long sharp = edges(Picture::Shot());
    ASSERT_GT(sharp, 0) << "the harbour shows edges there";
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("SettingsButton").empty(); }, 30 * 5));
    finger.Tap("SettingsButton");
    engine.Step(10);
    const long behind = edges(Picture::Shot());
    // The shade (black at 0.6) alone would leave 0.4 of every step.
    EXPECT_LT(behind, sharp * 0.25) << "from " << sharp << " to " << behind;
}

}  // namespace
}  // namespace hub_picture_test
