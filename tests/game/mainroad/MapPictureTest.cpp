// The world map drawn in an off-screen window, as a player sees it: the route a finger draws
// from the ship shows in its own colour over the sea, and when a roaming ship is engaged the
// encounter dialog's choices are on the screen with readable labels; nothing is drawn in the
// palette's missing colour or left plain white.
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace map_picture_test {
namespace {

using road::Picture;
using Controller = MissionMap::MissionMap;

// Plays the game through a scripted finger in a hidden window and judges the pixels of a captured
// frame. Both tests begin with OpenMap, which creates the window, prepares the run, loads the map
// and clears a tutorial if one is showing. They then bring the map into the wanted state by
// stepping the shared engine harness, take one picture, and measure colour shares or label
// contrast on it. The game advances only when the harness steps, so touches and ship moves are put
// in place before the step that is to see them.
class MapPictureTest : public ::testing::Test {
protected:
    ~MapPictureTest() override {
        // The window is released by hand because members would otherwise be destroyed only after
        // this body, when the run has already been torn down.
        window.reset();
        MissionMapCamera::ResetRegistry();
        mainroad::TearDownRun();
    }

    // Opens the off-screen window and sails out onto the map.
    bool OpenMap() {
        engine::WindowOptions options;
        options.visible = false;
        // Matches the step given to the engine harness below, so a frame of the window and a step
        // of the game cover the same time.
        options.frameTime = 1.0f / 30.0f;
        window = engine::WindowBackend::Create(options);
        if (!window) return false;
        mainroad::PrepareRun(dataDir.path(), 5150);
        LoadInScenes::Instance()->LoadMissionMap();
        // Waits for both the controller and the loaded scene, for at most 600 steps, which is 20
        // seconds of game time.
        const bool loaded = engine.StepUntil(
            [] {
                return Controller::Instance() &&
                       engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
            },
            30 * 20);
        engine.Step(60);  // the loading screen gone
        if (loaded && road::Finger::Shown("TutorialClose")) {
            finger.Tap("TutorialClose");
            engine.Step(15);
        }
        return loaded;
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"mappicture"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    // Members are built in declaration order, so the finger has to stay below the script and the
    // engine it takes.
    road::Finger finger{script, engine};
};

TEST_F(MapPictureTest, TheRouteAFingerDrawsFromTheShipShowsInItsOwnColour) {
    // OpenMap must run first, since the window is null until then. Only a missing window skips the
    // test; a map that fails to load with a window present does not count as a reason to skip.
    if (!OpenMap() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    auto* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer)
                     ->GetComponent<MissionMap::PlayerMapShip>();
    MissionMapCamera* eye = MissionMapCamera::Registered();
    ASSERT_TRUE(ship && eye && eye->camera());
    // The sea `offset` units from the ship, on the screen.
    auto sea = [&](engine::Vector3 offset) {
        engine::Vector3 at = ship->transform()->position() + offset;
        // Replaces the height, so the y of an offset has no effect and every point lies at water
        // level.
        at.y = -4.5f;  // the top of the water's collider
        const engine::Vector3 p = eye->camera()->WorldToScreenPoint(at);
        return engine::Vector2(p.x, p.y);
    };
    // A finger put down by the ship and drawn out over the sea.
    const engine::Vector2 from = sea({10, 0, 10}), to = sea({0, 0, 130});
    engine::Input::SetSource(&script);
    script.At(script.currentFrame()).TouchBegin(0, from);
    engine.Step();
    for (int i = 1; i <= 6; ++i) {
        // Dividing by 6.0f keeps the fraction: the moves go to 1/6, 2/6 and so on up to the full
        // distance. With integer division the first five would stay at the start.
        script.At(script.currentFrame()).TouchMove(0, from + (to - from) * (i / 6.0f));
        engine.Step();
    }
    script.At(script.currentFrame()).TouchEnd(0, to);
    engine.Step(5);
    ASSERT_TRUE(ship->targetSet()) << "the ship sails where the finger ended";
    ASSERT_TRUE(ship->line && ship->line->enabled()) << "the route is drawn";
    const Picture shot = Picture::Shot();
    ASSERT_GT(shot.pixels.width, 0);

    const engine::Color32 route = engine::Palette::Resolve("Route", {}, {}, engine::Color::White());
    int drawn = 0;
    // Each comparison adds 0 or 1. The tolerance of 40 also counts pixels slightly off the pure
    // route colour, and at least 101 must match.
    for (const engine::Color32& c : shot.pixels.pixels) drawn += road::Distance(c, route) < 40;
    EXPECT_GT(drawn, 100) << "the route's colour over the sea";
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
    EXPECT_LT(shares.white, 0.02) << "left plain white";
}

TEST_F(MapPictureTest, TheEncounterDialogsChoicesAreReadable) {
    if (!OpenMap() && !window) GTEST_SKIP() << "no off-screen GL context on this machine";
    ASSERT_NE(Controller::Instance(), nullptr);
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    MissionMap::MapShip* enemy = nullptr;
    for (const auto& roaming : Controller::Instance()->NpcSpawnedShips()) {
        if (roaming && roaming->activeInHierarchy())
            enemy = roaming->GetComponent<MissionMap::MapShip>();
        if (enemy && enemy->ShipData) break;
    }
    // The data is checked again because the loop can run out while still holding a ship that has
    // none.
    ASSERT_TRUE(enemy && enemy->ShipData) << "the map has roaming ships";
    player->GetComponent<MissionMap::PlayerMapShip>()->SetEnemyTarget(enemy->transform());
    bool asked = false;
    for (int frame = 0; frame < 30 * 5 && !asked; ++frame) {
        // Repeated before every step because the roaming ship may sail on: with the enemy at x =
        // 100 the player is put at x = 130.
        player->transform()->SetPosition(enemy->transform()->position() +
                                         engine::Vector3(30.0f, 0.0f, 0.0f));
        engine.Step();
        asked = road::Finger::Shown(content::MissionMapView::kCombatPanel) != nullptr;
    }
    ASSERT_TRUE(asked) << "the engagement opens the encounter dialog";
    engine.Step(5);
    const Picture shot = Picture::Shot();
    ASSERT_GT(shot.pixels.width, 0);

    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002) << "drawn in the missing colour";
    EXPECT_LT(shares.white, 0.02) << "left plain white";
    // Catches even an element too small to push the missing share over its limit. The message is
    // evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();
    for (const char* name :
         {content::MissionMapView::kBattleButton, content::MissionMapView::kEscapeButton}) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        ASSERT_NE(rect, nullptr) << name;
        const engine::Rect r = road::Finger::ScreenRect(*rect);
        // The casts cut toward zero, so an overhang of less than a pixel is tolerated: -0.5
        // becomes 0, and 800.9 becomes 800, which still fits a picture 800 wide.
        const int x0 = static_cast<int>(r.xMin()), y0 = static_cast<int>(r.yMin());
        const int x1 = static_cast<int>(r.xMax()), y1 = static_cast<int>(r.yMax());
        EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= shot.pixels.width && y1 <= shot.pixels.height)
            << name << " runs off the screen";
        EXPECT_GE(road::LabelContrast(shot, x0, y0, x1, y1), 3.0f)
            << name << "'s label is hard to read";
    }
}

}  // namespace
}  // namespace map_picture_test
