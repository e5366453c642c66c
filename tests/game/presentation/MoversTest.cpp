// The small decoration movers and their helpers: per-frame turns, the ship-driven wheel, the
// stepped path rotation, the named event table and the event clips of cut-scene timelines.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathAnimation.h"
#include "game/presentation/menus/Movers.h"
#include "game/ships/core/Ship.h"

namespace movers_test {
namespace {

using engine::Vector3;

// Gives the whole angle between two rotations in degrees, about whatever axis and without a sign,
// so it serves for any turn and not just yaw.
float YawBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    return engine::Quaternion::Angle(a, b);
}

class MoversTest : public ::testing::Test {
protected:
    // Sixty frames a second, so Step(60) is one second.
    engine::EngineTestHarness engine{1.0f / 60.0f};
};

TEST_F(MoversTest, ObjectRotatorTurnsPerFrameOnlyWhileItHasATarget) {
    auto* go = engine::GameObject::Create("Prop");
    auto* rotator = go->AddComponent<ObjectRotator>();
    rotator->speed = {0.0f, 1.0f, 0.0f};
    // The speed is set but the target is not, so a full second must leave the object unturned.
    engine.Step(60);
    EXPECT_NEAR(YawBetween(go->transform()->rotation(), engine::Quaternion::Identity()), 0.0f,
                1e-3f);
    // The target only switches the turning on. It is the rotator's own object that turns, by 1
    // degree in each of 60 frames, which makes 60.
    rotator->target = engine::GameObject::Create("Switch");
    engine.Step(60);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 60.0f, 0.05f) << "one degree a frame";
}

TEST_F(MoversTest, VelocityRotateSpinsWithItsShipAndNeverWithoutOne) {
    auto* loose = engine::GameObject::Create("Log")->AddComponent<VelocityRotate>();
    auto* ship = engine::GameObject::Create("Ship");
    ship->AddComponent<Ship>()->currentSpeed = 10.0f;
    // The wheel has no Ship of its own and finds the one on its parent, while the loose log has
    // none above it and stays still.
    auto* wheel = engine::GameObject::Create("Wheel", ship->transform());
    wheel->AddComponent<VelocityRotate>();
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(YawBetween(loose->transform()->rotation(), engine::Quaternion::Identity()), 0.0f,
                1e-3f);
    EXPECT_GT(YawBetween(wheel->transform()->localRotation(), engine::Quaternion::Identity()),
              1.0f);
    // The turn for one fixed step is the step's length times the ship's speed times 3; with a step
    // of 0.02 s that would be 0.02 * 10 * 3 = 0.6.
    EXPECT_NEAR(wheel->GetComponent<VelocityRotate>()->dir.x,
                engine::Time::fixedDeltaTime() * 10.0f * 3.0f, 1e-4f);
}

TEST_F(MoversTest, FallowObjectRidesInTheCamerasSpace) {
    auto* camObject = engine::GameObject::Create("Camera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    camObject->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    camObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* follower = engine::GameObject::Create("Rider")->AddComponent<FallowObject>();
    follower->camera = cam;
    // The offset is in the camera's space. Turned 90 degrees about y, the camera's forward is
    // world +x, so five units ahead of (0, 10, 0) is (5, 10, 0).
    follower->Offset = {0.0f, 0.0f, 5.0f};
    // With this set the follower also takes over the camera's rotation, checked last.
    follower->CanRotate = true;
    engine.Step();
    const Vector3 p = follower->transform()->position();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(YawBetween(follower->transform()->rotation(), camObject->transform()->rotation()),
                0.0f, 1e-2f);
}

TEST_F(MoversTest, TweenPathRotationTakesTwoOneSecondStepsOnAThreeSecondPath) {
    auto* go = engine::GameObject::Create("Gull");
    auto* path = go->AddComponent<engine::tween::PathAnimation>();
    path->waypoints = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}};
    path->duration = 3.0f;
    auto* rotation = go->AddComponent<TweenPathRotation>();
    rotation->ZRotations = {0.0f, 90.0f, 180.0f};
    // The step length is worked out from the path by the end of the first frame, so it can be read
    // only after this: a three second path with three entries gives one second.
    engine.Step();
    EXPECT_FLOAT_EQ(rotation->duration, 1.0f);
    EXPECT_FALSE(rotation->loop);
    engine.StepSeconds(1.0f);
    // The index has already moved on to the next entry while the step to entry 1 is still running.
    EXPECT_EQ(rotation->currentIndex, 2) << "the step to 0 is done, the step to 90 runs";
    // A little more than one step, so that the turn to 90 has surely ended before the angle is
    // read.
    engine.StepSeconds(1.05f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90.0f, 0.1f);
    engine.StepSeconds(1.0f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90.0f, 0.1f) << "the last entry is no target";
}

TEST_F(MoversTest, EventTableFindsAddsAndIndexes) {
    auto* table = engine::GameObject::Create("Director")->AddComponent<EventTable>();
    // With false the call only looks up: an unknown name gives null and adds no entry.
    EXPECT_EQ(table->GetEvent("Fire", false), nullptr);
    EXPECT_TRUE(table->m_Entries.empty());
    engine::Event<>* fire = table->GetEvent("Fire", true);
    ASSERT_NE(fire, nullptr);
    // Asking again with true returns the existing event, so callers can rely on one event per
    // name.
    EXPECT_EQ(table->GetEvent("Fire", true), fire);
    EXPECT_EQ(table->m_Entries.size(), 1u);
    EXPECT_EQ(table->IndexOf(fire), 0);
    engine::Event<> other;
    // Events are found by address, so one that is not in the table gives -1.
    EXPECT_EQ(table->IndexOf(&other), -1);
}

TEST_F(MoversTest, EventClipRaisesOnFreshStartsOnlyAndNothingWithoutAnEntry) {
    auto* director = engine::GameObject::Create("Director");
    auto* table = director->AddComponent<EventTable>();
    int raised = 0;
    // The event must be in the table before the playables are made, as they look it up by name on
    // creation.
    table->GetEvent("Fire", true)->Add([&raised] { ++raised; });

    TimelineExtension::EventTrack track;
    track.clips = {{"Fire", ""}, {"Missing", ""}};
    // Returns the number of inputs and, along the way, gives each clip checked here its event's
    // name as display name.
    EXPECT_EQ(track.CreateTrackMixer(2), 2);
    EXPECT_EQ(track.clips[0].displayName, "Fire");

    TimelineExtension::EventPlayable missing = track.clips[1].CreatePlayable(director);
    EXPECT_EQ(missing.clipEvent, nullptr);
    // A clip whose name is not in the table holds a null event, and starting it must do nothing.
    missing.OnBehaviourPlay(0.5f, true);

    TimelineExtension::EventPlayable fire = track.clips[0].CreatePlayable(director);
    struct Start {
        float time;
        bool playing;
        int raisedAfter;
    };
    // The rows share one playable and one counter, so their order matters. A start raises the
    // event if it is the first or lies earlier than the last: 0.5 after 0.1 is a resume, 0.2 after
    // 0.5 a loop. The final 0.1 is earlier too, but it is not playing.
    const Start starts[] = {
        {0.1f, true, 1},   // first start
        {0.5f, true, 1},   // resumed further on
        {0.2f, true, 2},   // looped back
        {0.1f, false, 2},  // a preview never raises
    };
    for (const Start& s : starts) {
        fire.OnBehaviourPlay(s.time, s.playing);
        EXPECT_EQ(raised, s.raisedAfter) << "at " << s.time;
    }
}

}  // namespace
}  // namespace movers_test
