// A maze's course and its compass: which checkpoints are announced as the player passes them,
// the end of the course, the requests for the current checkpoint and the needle's angle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/MazeCompass.h"

namespace maze_compass_test {
namespace {

using engine::Vector3;

class MazeCompassTest : public ::testing::Test {
protected:
    MazeCompassTest() {
        engine::SceneManager::CreateScene("Maze");
        MissionMapEvents::OnUpdateMazePoints.Add(
            this, [this](engine::Transform* point) { announced.push_back(point); });
        MissionMapEvents::OnMazeFinished.Add(this, [this] { ++finished; });
    }
    ~MazeCompassTest() override { engine.Reset(); }
    MazeWayPoints* Course(int checkpoints) {
        engine::GameObject* go = engine::GameObject::Create("Maze");
        go->SetActive(false);
        auto* course = go->AddComponent<MazeWayPoints>();
        for (int i = 0; i < checkpoints; ++i) {
            points.push_back(engine::GameObject::Create("CheckPoint")->transform());
            course->CheckPoints.emplace_back(points.back());
        }
        go->SetActive(true);
        engine.Step();
        return course;
    }
    engine::Transform* Requested() {
        engine::Transform* got = nullptr;
        bool answered = false;
        MissionMapEvents::RequestMazePoints([&](engine::Transform* t) {
            got = t;
            answered = true;
        });
        return answered ? got : nullptr;
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    std::vector<engine::Transform*> points;
    std::vector<engine::Transform*> announced;
    int finished = 0;
};

TEST_F(MazeCompassTest, PassingCheckpointsAnnouncesTheNextAndTheEndOnce) {
    MazeWayPoints* course = Course(3);
    EXPECT_EQ(announced, std::vector<engine::Transform*>{points[0]}) << "the first at the start";
    EXPECT_EQ(Requested(), points[0]);

    struct Pass {
        int point;  // -1: a transform off the course
        int next;
        engine::Transform* announcedNow;
        int finished;
    };
    engine::Transform* stray = engine::GameObject::Create("Stray")->transform();
    const Pass passes[] = {
        {0, 1, points[1], 0},   // the first passed
        {0, 1, nullptr, 0},     // the same again announces nothing
        {-1, 0, points[0], 0},  // off the course restarts it
        {-1, 0, nullptr, 0},    // unless it is at its start already
        {1, 2, points[2], 0},   // a checkpoint skipped ahead
        {2, 3, nullptr, 1},     // the last: the course is done
        {2, 3, nullptr, 1},     // and stays done
    };
    for (const Pass& p : passes) {
        announced.clear();
        course->SetCheckPoint(p.point < 0 ? stray : points[static_cast<std::size_t>(p.point)]);
        EXPECT_EQ(course->currentCheckPoint(), p.next) << p.point;
        EXPECT_EQ(announced.empty() ? nullptr : announced.back(), p.announcedNow) << p.point;
        EXPECT_EQ(finished, p.finished) << p.point;
    }
    EXPECT_EQ(Requested(), nullptr) << "a finished course has no current checkpoint to give";
    course->ResetCheckpoints();
    EXPECT_EQ(Requested(), points[0]);
}

TEST_F(MazeCompassTest, AnEmptyCourseAnnouncesNothing) {
    MazeWayPoints* course = Course(0);
    course->ResetCheckpoints();
    course->SetCheckPoint(engine::GameObject::Create("Stray")->transform());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Requested(), nullptr);
}

TEST_F(MazeCompassTest, TheNeedleShowsTheCheckpointAgainstTheHeading) {
    struct Case {
        Vector3 checkpoint;
        float angle;
    };
    // The ship at the origin heads along +z, its right hand +x.
    for (const Case& c :
         {Case{{0, 0, 10}, 0.0f}, Case{{-10, 0, 0}, 90.0f}, Case{{10, 0, 0}, -90.0f},
          Case{{-10, 0, 10}, 45.0f}, Case{{0, 0, -10}, -180.0f}}) {
        EXPECT_NEAR(Compass::NeedleAngle({}, {0, 0, 1}, {1, 0, 0}, c.checkpoint), c.angle, 1e-3f)
            << c.checkpoint.x << "," << c.checkpoint.z;
    }
}

TEST_F(MazeCompassTest, TheCompassTurnsTowardsTheAnnouncedCheckpoint) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->SetTag("Player");
    auto* compass = engine::GameObject::Create("Compass")->AddComponent<Compass>();
    compass->needle = engine::GameObject::Create("Needle", compass->transform())->transform();
    MazeWayPoints* course = Course(2);
    points[0]->SetPosition({-10, 0, 0});  // to the left of the ship
    EXPECT_EQ(compass->currentCheckPoint(), points[0]);
    engine.Step(150);  // each frame turns it on for a second towards the checkpoint
    EXPECT_NEAR(compass->needle->localEulerAngles().z, 90.0f, 1.0f);
    points[1]->SetPosition({10, 0, 10});  // ahead on the right
    course->SetCheckPoint(points[0]);
    EXPECT_EQ(compass->currentCheckPoint(), points[1]);
    engine.Step(150);  // each frame turns it on for a second towards the checkpoint
    EXPECT_NEAR(compass->needle->localEulerAngles().z, 360.0f - 45.0f, 1.0f);
}

// A checkpoint as its trigger sees a collider come in.
class TouchedCheckPoint : public MazeCheckPoint {
public:
    using MazeCheckPoint::OnTriggerEnter;
};

TEST_F(MazeCompassTest, OnlyThePlayersShipEnteringACheckpointPassesIt) {
    MazeWayPoints* course = Course(2);
    auto* first = points[0]->gameObject()->AddComponent<TouchedCheckPoint>();
    first->Course = course;
    // The colliders sit on the ships' models, below their roots.
    const auto ship = [](const char* name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        return model->AddComponent<engine::BoxCollider>();
    };
    engine::BoxCollider* player = ship("Player");
    engine::BoxCollider* roamer = ship("Roamer");
    MissionMapEvents::OnRequestPlayer.Add(
        this, [player] { return player->gameObject()->transform()->root(); });

    announced.clear();
    first->OnTriggerEnter(*roamer);
    EXPECT_EQ(course->currentCheckPoint(), 0) << "another ship passes nothing";
    EXPECT_TRUE(announced.empty());
    first->OnTriggerEnter(*player);
    EXPECT_EQ(course->currentCheckPoint(), 1);
    EXPECT_EQ(announced, std::vector<engine::Transform*>{points[1]});

    // Without a course, or with nobody answering for the player's ship, nothing happens.
    MissionMapEvents::OnRequestPlayer.RemoveAll(this);
    first->OnTriggerEnter(*player);
    first->Course = nullptr;
    MissionMapEvents::OnRequestPlayer.Add(
        this, [player] { return player->gameObject()->transform()->root(); });
    first->OnTriggerEnter(*player);
    EXPECT_EQ(course->currentCheckPoint(), 1);
}

}  // namespace
}  // namespace maze_compass_test
