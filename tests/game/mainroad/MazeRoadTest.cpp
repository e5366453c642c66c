// The winter map's maze on the road: through the gate, the compass on the screen points the
// player's ship at the course's next buoy, each buoy passed turns it to the one after, and the
// last one ends the course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MapMaze.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MazeCompass.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadMap.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace maze_road_test {
namespace {

using content::MapMaze;
using engine::Vector2;
using engine::Vector3;
using road::Finger;

class MazeRoadTest : public ::testing::Test {
protected:
    MazeRoadTest() {
        engine::Screen::SetResolution(1280, 720);
        mainroad::PrepareRun(dataDir.path(), 4321);
    }
    ~MazeRoadTest() override {
        MissionMapCamera::ResetRegistry();
        mainroad::TearDownRun();
    }

    static MissionMap::PlayerMapShip* Ship() {
        engine::GameObject* go = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        return go ? go->GetComponent<MissionMap::PlayerMapShip>() : nullptr;
    }
    void CloseExplanations() {
        if (!engine.StepUntil([] { return Finger::Shown("TutorialPage"); }, 30 * 3)) return;
        mainroad::PressWhenFree(engine, finger, "TutorialClose");
    }
    // An engagement on the way is declined: the ship sails on.
    void DeclineEngagements() {
        for (const char* way : {content::MissionMapView::kEscapeButton,
                                content::MissionMapView::kQuestEscapeButton}) {
            if (Finger::Shown(way) && Finger::Blocked(way).empty()) finger.Tap(way);
        }
    }
    // Taps `place` on the sea while it is on the screen, else the sea towards it near the
    // screen's edge, until `arrived` answers true (at most `seconds` of game time).
    bool SailTo(Vector3 place, const std::function<bool()>& arrived, int seconds) {
        for (int round = 0; round < seconds && !arrived(); ++round) {
            DeclineEngagements();
            MissionMap::PlayerMapShip* ship = Ship();
            engine::Camera* camera = engine::Camera::main();
            if (!ship || !camera) return false;
            place.y = -4.5f;  // the top of the water's collider
            const Vector3 on = camera->WorldToScreenPoint(place);
            const bool onScreen =
                on.z > 0.0f && on.x > 60.0f && on.x < 1220.0f && on.y > 60.0f && on.y < 660.0f;
            if (onScreen) {
                road::TapTheSea(finger, {on.x, on.y});
            } else {
                // The sea on the screen nearest to it, farther from the ship than a tap on the
                // ship itself reaches.
                Vector2 best;
                float bestDistance = -1.0f;
                for (float x = 100.0f; x <= 1180.0f; x += 60.0f) {
                    for (float y = 100.0f; y <= 620.0f; y += 60.0f) {
                        const engine::Ray ray = camera->ScreenPointToRay({x, y, 0.0f});
                        if (ray.direction.y >= -0.01f) continue;
                        const float t = (place.y - ray.origin.y) / ray.direction.y;
                        const Vector3 sea = ray.origin + ray.direction * t;
                        if ((sea - ship->transform()->position()).Magnitude() < 80.0f) continue;
                        const float d = (sea - place).Magnitude();
                        if (bestDistance >= 0.0f && d >= bestDistance) continue;
                        engine::RectTransform* panel =
                            Finger::Shown(content::MissionMapView::kTouchPanel);
                        if (!panel || !Finger::BlockedAt(*panel, {x, y}).empty()) continue;
                        best = {x, y};
                        bestDistance = d;
                    }
                }
                if (bestDistance >= 0.0f) road::TapTheSea(finger, best);
            }
            for (int i = 0; i < 30 && !arrived(); ++i) engine.Step();
        }
        return arrived();
    }
    // The needle's turn on the screen, in degrees from -180 to 180.
    static float NeedleShown(const Compass& compass) {
        float z = compass.needle->localEulerAngles().z;
        while (z > 180.0f) z -= 360.0f;
        while (z <= -180.0f) z += 360.0f;
        return z;
    }
    // Where the compass should point for the ship as it lies now.
    static float NeedleWanted(const Compass& compass) {
        engine::Transform* ship = Ship()->transform();
        return Compass::NeedleAngle(ship->position(), ship->forward(), ship->right(),
                                    compass.currentCheckPoint()->position());
    }

    engine::TempFolder dataDir{"mazeroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    Finger finger{script, engine};
};

TEST_F(MazeRoadTest, TheCompassPointsTheShipThroughTheWinterMapsMazeToItsEnd) {
    engine::LogCapture log(false);
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    CloseExplanations();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder) && Ship(); },
        30 * 20));
    CloseExplanations();
    EXPECT_EQ(engine::GameObject::Find(MapMaze::kCompass), nullptr) << "no maze on this map";

    // Through the gate to the winter map.
    const Vector3 gate = engine::GameObject::Find("Gate")->transform()->position();
    ASSERT_TRUE(SailTo(
        gate, [] { return Finger::Shown("Battle") && Finger::Blocked("Battle").empty(); }, 120))
        << "the gate asks to sail through";
    ASSERT_TRUE(finger.Tap("Battle"));
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::MissionMapScenes::kWinterMap) &&
                   Ship() && engine::GameObject::Find(MapMaze::kCompass);
        },
        30 * 20));
    CloseExplanations();
    engine.Step(30 * 6);

    auto* compass = engine::GameObject::Find(MapMaze::kCompass)->GetComponent<Compass>();
    auto* course = engine::GameObject::Find(MapMaze::kCourse)->GetComponent<MazeWayPoints>();
    ASSERT_NE(compass, nullptr);
    ASSERT_NE(course, nullptr);
    ASSERT_TRUE(Finger::Shown(MapMaze::kCompass)) << "the compass is on the screen";
    ASSERT_EQ(course->CheckPoints.size(), MapMaze::kCheckPoints.size());
    ASSERT_EQ(compass->currentCheckPoint(), course->CheckPoints[0].Get())
        << "the compass points at the first buoy from the start";
    EXPECT_NEAR(NeedleShown(*compass), NeedleWanted(*compass), 2.0f);

    // Buoy by buoy: each passed turns the needle to the next.
    for (std::size_t i = 0; i < course->CheckPoints.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Transform* buoy = course->CheckPoints[i].Get();
        ASSERT_TRUE(SailTo(
            buoy->position(),
            [course, i] { return course->currentCheckPoint() == static_cast<int>(i) + 1; }, 90))
            << "the buoy is passed";
        if (i + 1 < course->CheckPoints.size()) {
            EXPECT_EQ(compass->currentCheckPoint(), course->CheckPoints[i + 1].Get());
            // Once the ship lies still, the needle rests on the next buoy's bearing.
            engine.Step(30 * 6);
            EXPECT_NEAR(NeedleShown(*compass), NeedleWanted(*compass), 2.0f);
        }
    }
    EXPECT_TRUE(log.Contains(Compass::kFinishedLine)) << "the course is done";
}

}  // namespace
}  // namespace maze_road_test
