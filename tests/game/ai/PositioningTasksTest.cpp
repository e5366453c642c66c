// Flanking, random attack points and breaking away, on Wanderers in the test sea: the points
// each task chooses, the side choice, and how each run ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/bt/TaskRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/tasks/FlankSides.h"
#include "game/ai/tasks/RandomAttackLocation.h"
#include "game/ai/tasks/RePosition.h"
#include "tests/game/ai/AiTestSupport.h"

namespace positioning_tasks_test {
namespace {

using aitest::Recording;
using engine::Vector3;
using engine::bt::TaskStatus;

// Each test starts one task on a ship with `Run` and reads the points it chose, its status or the
// time it took. The `Recording` variants keep the points in `sent`, so a test can see where a ship
// was told to go without waiting for it to sail there.
class PositioningTasksTest : public aitest::SeaTest {
protected:
    PositioningTasksTest() {
        RegisterAiTasks();
        // Registered under names of their own, so a tree's JSON can ask for either the plain task
        // or the recording one.
        engine::bt::TaskRegistry::Register<Recording<FlankSides>>("RecordingFlankSides");
        engine::bt::TaskRegistry::Register<Recording<RePosition>>("RecordingRePosition");
    }

    static engine::bt::BehaviorTree* Tree(Enemy* ship) {
        return ship->GetComponent<engine::bt::BehaviorTree>();
    }

    template <class T>
    T* Run(Enemy* ship, const std::string& type, const std::string& fields,
           engine::GameObject* target) {
        // `T` has to be the class registered under `type`, as in `Recording<FlankSides>` with
        // "RecordingFlankSides". The tree declares "Target" alone, and `fields` must bind the
        // task's own field to it, whose name differs in case between tasks.
        return RunTask<T>(
            ship->gameObject(), type, fields, R"([{"name": "Target", "type": "SharedGameObject"}])",
            [&](engine::bt::BehaviorTree& tree) {
                tree.SetVariableValue("Target", engine::Ref<engine::GameObject>(target));
            });
    }
};

TEST_F(PositioningTasksTest, FlankPointLiesAbeamOfTheTargetOnTheChosenSide) {
    struct Offset {
        int side;
        float dot;
        Vector3 expected;
    };
    // dot > 0: the ship is behind the target.
    for (const Offset& c : {Offset{0, 0.5f, {-100, 0, -25}}, Offset{0, -0.5f, {100, 0, 25}},
                            Offset{1, 0.5f, {100, 0, 25}}, Offset{1, -0.5f, {-100, 0, -25}},
                            Offset{0, 0.0f, {100, 0, 25}}}) {
        EXPECT_EQ(FlankSides::FlankOffset(c.side, c.dot), c.expected) << c.side << " " << c.dot;
    }

    struct Side {
        float s;
        int current, expected;
    };
    // Between -0.1 and 0.1, bounds included, the current side is kept, so a ship almost in line
    // with the target does not switch back and forth. At 0.11 side 0 gives way to side 1, and -0.5
    // turns 1 into 0.
    for (const Side& c : {Side{0.5f, 0, 1}, Side{-0.5f, 1, 0}, Side{0.1f, 0, 0}, Side{-0.1f, 1, 1},
                          Side{0.05f, 1, 1}, Side{0.11f, 0, 1}}) {
        EXPECT_EQ(FlankSides::ChooseSide(c.s, c.current), c.expected) << c.s;
    }

    // In the sea: a target facing east, the ship astern of it (west), side 0: the target's left
    // (north), 25 units astern.
    auto* target = Marker({0, 0, -100});
    target->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    Enemy* ship = Wanderer({-60, 0, -100});
    auto* task = Run<Recording<FlankSides>>(ship, "RecordingFlankSides",
                                            R"({"Target": {"variable": "Target"}})", target);
    ASSERT_NE(task, nullptr);
    ASSERT_FALSE(task->sent.empty());
    // With `dot` above 0 and side 0 the offset is (-100, 0, -25) in the target's frame. Facing
    // east, its right is -z and its forward is +x, so this becomes (-25, 0, 100) in the world, and
    // adding (0, 0, -100) gives (-25, 0, 0).
    EXPECT_NEAR((task->sent.back() - Vector3(-25, 0, 0)).Magnitude(), 0.0f, 1e-3f);
}

// The give-up timer ends a run after `TimerTime`; the 8-second check ends it when the target is
// still ahead of the ship then.
TEST_F(PositioningTasksTest, FlankingGivesUpOnItsTimerOrWhenTheTargetStaysAhead) {
    struct Case {
        const char* what;
        Vector3 target;
        float timer, failsAfter;
    };
    // In each case just one of the two limits can be what ends the run: the timer of 3 comes
    // before the check at 8 seconds, and the timer of 100 lies far behind it.
    const Case cases[] = {
        {"abeam, timer 3", {40, 0, -150}, 3.0f, 3.0f},
        {"dead ahead, timer 100", {0, 0, -60}, 100.0f, 8.0f},
    };
    for (const Case& c : cases) {
        auto* target = Marker(c.target);
        Enemy* ship = Wanderer({0, 0, -150});
        // A moving ship would change its bearing to the target, and with it the outcome of the
        // 8-second check.
        ship->Speed = 0.0f;  // the ship holds its place and heading
        auto* task = Run<FlankSides>(
            ship, "FlankSides",
            R"({"Target": {"variable": "Target"}, "TimerTime": )" + std::to_string(c.timer) + "}",
            target);
        ASSERT_NE(task, nullptr) << c.what;
        const float start = engine::Time::time();
        ASSERT_TRUE(engine.StepUntil([&] { return task->Status() == TaskStatus::Failure; }, 400))
            << c.what;
        EXPECT_NEAR(engine::Time::time() - start, c.failsAfter, 0.1f) << c.what;
        engine::Object::DestroyImmediate(ship->gameObject());
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(PositioningTasksTest, RandomPointsStayInTheirQuadrantAndNeverOnTheBounds) {
    struct Case {
        bool random, right, forward;
    };
    engine::Random::InitState(7);
    // In the last case both directions are false but `random` is true. They must then be ignored,
    // which shows in points turning up on the right as well as the left.
    for (const Case& c : {Case{false, true, true}, Case{false, false, true},
                          Case{false, true, false}, Case{true, false, false}}) {
        bool sawRight = false, sawLeft = false;
        for (int i = 0; i < 300; ++i) {
            const Vector3 p = RandomAttackLocation::PointChoice(c.random, c.right, c.forward);
            EXPECT_EQ(p.y, 0.0f);
            for (float v : {p.x, p.z}) {
                EXPECT_EQ(v, std::floor(v));
                // The two ranges have 100 whole numbers each: 0 to 99 and -100 to -1. Zero belongs
                // to the right and forward half, so the quadrant tests below use `>= 0`.
                EXPECT_TRUE((v >= 0 && v <= 99) || (v >= -100 && v <= -1)) << v;
            }
            if (!c.random) {
                EXPECT_EQ(p.x >= 0, c.right) << p.x;
                EXPECT_EQ(p.z >= 0, c.forward) << p.z;
            }
            (p.x >= 0 ? sawRight : sawLeft) = true;
        }
        if (c.random) {
            EXPECT_TRUE(sawRight && sawLeft) << "a random quadrant takes both sides";
        }
    }
}

TEST_F(PositioningTasksTest, RandomAttackPointMovesWithTheTarget) {
    auto* target = Marker({0, 0, -60});
    Enemy* ship = Wanderer({0, 0, -150});
    auto* task = Run<RandomAttackLocation>(ship, "RandomAttackLocation",
                                           R"({"Target": {"variable": "Target"}})", target);
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(task->LocationIsSet);
    // A copy, taken before the target moves, so the later check compares against the point first
    // chosen.
    const Vector3 local = task->targetPositionLocal;
    EXPECT_LT(local.x, 0.0f) << "no side seen yet: left";
    EXPECT_LT(local.z, 0.0f) << "and astern";
    target->transform()->SetPosition({10, 0, -50});
    engine.Step();
    EXPECT_EQ(task->targetPositionLocal, local) << "the ship is far: the point is kept";
    // The point is kept relative to the target and only the world position follows. A local point
    // of (-30, 0, -40), for instance, would give a destination of (-20, 0, -90).
    EXPECT_EQ(task->destination, Vector3(10, 0, -50) + local);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
}

TEST_F(PositioningTasksTest, FleePointLiesAcrossFromTheTargetByThePlainFleeDistance) {
    struct Case {
        const char* where;
        Vector3 toTarget;
        Vector3 offset;  // with F = 20
    };
    // Away from the origin and off the ground, so that leaving out the ship's own position or
    // height would show.
    const Vector3 p{5, 1, 5};
    // With F = 20 the sideways part is 2 × 20 = 40 and the lengthwise part 20 / 2 = 10. The ship
    // keeps going forward when the target is ahead and drops back when it is astern. The sideways
    // sign depends on both directions, not on the target's side alone.
    for (const Case& c : {Case{"ahead, right", {1, 0, 1}, {-40, 0, 10}},
                          Case{"ahead, left", {-1, 0, 1}, {40, 0, 10}},
                          Case{"astern, right", {1, 0, -1}, {40, 0, -10}},
                          Case{"astern, left", {-1, 0, -1}, {-40, 0, -10}}}) {
        const Vector3 flee = RePosition::FleePoint(p, Vector3::Right(), Vector3::Forward(),
                                                   p + c.toTarget * 30.0f, 20.0f);
        EXPECT_EQ(flee, p + c.offset) << c.where;
    }

    // The default squaring squares the arrival threshold only: the offset is 2 × 20, not 800.
    auto* target = Marker({30, 0, -120});
    Enemy* ship = Wanderer({0, 0, -150});
    const Vector3 start = ship->transform()->position();
    auto* task = Run<Recording<RePosition>>(ship, "RecordingRePosition",
                                            R"({"target": {"variable": "Target"}})", target);
    ASSERT_NE(task, nullptr);
    EXPECT_FLOAT_EQ(task->MoveDistance.Value(), 4.0f);
    ASSERT_FALSE(task->sent.empty());
    // The target is 30 to the right and 30 ahead, the first case above, hence (-40, 0, 10). Only
    // the first point sent is compared, as later ones start from wherever the ship has got to.
    EXPECT_NEAR((task->sent[0] - (start + Vector3(-40, 0, 10))).Magnitude(), 0.0f, 0.1f);
}

// Arrival is tested only on ticks that have a flee point set: the first tick of a run, then one
// tick every 2.5 s (after the point was taken again).
TEST_F(PositioningTasksTest, BreakingAwaySucceedsOnlyOnATickWithAFleePoint) {
    struct Case {
        const char* what;
        const char* fields;
        TaskStatus first;
        TaskStatus ends;
    };
    // A flee amount of 1 puts the point 2 to the side and 0.5 along, about 2.06 away and so within
    // 4 from the start. An amount of 60 puts it 120 and 30 away, out of reach in a run of 2
    // seconds.
    const Case cases[] = {
        {"a flee point within the threshold at once",
         R"("FleeDistanceAmount": 1, "MoveDistance": 4)", TaskStatus::Success, TaskStatus::Success},
        {"a flee too far for the run time", R"("FleeDistanceAmount": 60, "RunTime": 2)",
         TaskStatus::Running, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        auto* target = Marker({30, 0, -120});
        Enemy* ship = Wanderer({0, 0, -150});
        auto* task = Run<RePosition>(
            ship, "RePosition",
            std::string(R"({"target": {"variable": "Target"}, )") + c.fields + "}", target);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->Status(), c.first) << c.what;
        if (c.first == TaskStatus::Running) {
            // On the point, but without a point set in this tick: no arrival.
            ship->transform()->SetPosition(task->FleeDestination);
            // Ticks the tree by hand without stepping the engine, so the ship is still exactly on
            // the point when the task looks.
            Tree(ship)->Tick();
            EXPECT_EQ(task->Status(), TaskStatus::Running) << c.what;
        }
        const float start = engine::Time::time();
        ASSERT_TRUE(engine.StepUntil([&] { return task->Status() != TaskStatus::Running; }, 30 * 5))
            << c.what;
        EXPECT_EQ(task->Status(), c.ends) << c.what;
        if (c.ends == TaskStatus::Failure) {
            // The run of 2 seconds is over before the point is due to be taken again at 2.5, so
            // being placed on it earlier cannot turn into a late success.
            EXPECT_NEAR(engine::Time::time() - start, 2.0f, 0.1f) << c.what;
        }
        engine::Object::DestroyImmediate(ship->gameObject());
        engine::Object::DestroyImmediate(target);
    }
}

}  // namespace
}  // namespace positioning_tasks_test
