// Formation sailing behind a leader and its re-election, wandering, and the destination probe,
// on Wanderers in the test sea.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/TaskRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/tasks/Convoy.h"
#include "game/ai/tasks/TestDestination.h"
#include "game/ai/tasks/WanderArea.h"
#include "tests/game/ai/AiTestSupport.h"

namespace convoy_and_wander_test {
namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

// Runs the convoy, wander and destination tasks on real ships in the test sea and checks where
// they send them. Each task is built from JSON by RunTask, with ships and leader passed in as
// behavior tree variables. The tests then move or destroy ships, step the engine and read the
// agents' destinations, the points a recording task has sent, or the captured log. The convoy list
// is shared with the tree, so a change made by the task is visible in the fixture.
class ConvoyAndWanderTest : public aitest::SeaTest {
protected:
    ConvoyAndWanderTest() {
        RegisterAiTasks();
        // A wander task that also keeps the points it sends; it needs a name of its own so that
        // the JSON can ask for it.
        engine::bt::TaskRegistry::Register<aitest::Recording<WanderArea>>("RecordingWanderArea");
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view m) {
            logs.push_back({level, std::string(m)});
        });
    }
    // The sink's closure holds `this`, so it must be gone before the fixture is.
    ~ConvoyAndWanderTest() override { engine::Log::RemoveSink(sink); }

    // A convoy task on `owner` steering `ships` behind `leader`; the list is the tree's
    // "Agents" variable.
    Convoy* RunConvoy(engine::GameObject* owner, engine::GameObject* leader,
                      const std::vector<engine::GameObject*>& ships,
                      const std::string& extra = "") {
        // A new list per run; the tree gets the same pointer, not a copy of the ships.
        list = std::make_shared<engine::bt::GameObjectList>();
        for (auto* s : ships) list->emplace_back(s);
        // `extra` is spliced in right after the leader entry, so it has to start with a comma, as
        // in `, "aheadDistance": 40`.
        return RunTask<Convoy>(
            owner, "Convoy",
            R"({"setAgents": {"variable": "Agents"}, "leader": {"variable": "Leader"})" + extra +
                "}",
            R"([{"name": "Agents", "type": "SharedGameObjectList"},
                {"name": "Leader", "type": "SharedGameObject"}])",
            [&](engine::bt::BehaviorTree& tree) {
                tree.SetVariableValue("Agents", list);
                tree.SetVariableValue("Leader", engine::Ref<engine::GameObject>(leader));
            });
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> logs;
    int sink = 0;
    engine::bt::GameObjectListPtr list;
};

// Only the direction of the velocity counts: at speed 5 and distance 2 the point is 2 behind, not
// 10. A leader at rest has no direction, and the point falls on the leader itself.
TEST_F(ConvoyAndWanderTest, FormationPointLiesBehindTheLeaderAgainstItsVelocity) {
    struct Case {
        Vector3 velocity;
        float distance;
        Vector3 expected;
    };
    const Vector3 leader{10, 0, 10};
    for (const Case& c : {Case{{0, 0, 5}, 2, {10, 0, 8}},    // north at speed 5: 2 south
                          Case{{-3, 0, 0}, 4, {14, 0, 10}},  // west: east of it
                          Case{{}, 2, leader}}) {            // at rest: on the leader
        const Vector3 p = Convoy::Behind(leader, c.velocity, c.distance);
        EXPECT_NEAR((p - c.expected).Magnitude(), 0.0f, 1e-4f) << c.velocity.x << c.velocity.z;
    }
}

TEST_F(ConvoyAndWanderTest, SeparationPushesAwayFromNeighboursWithinTheSquaredDistance) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-20, 0, -150});
    Enemy* b = Wanderer({20, 0, -150});
    auto* owner = Marker({0, 0, -200});
    Convoy* task = RunConvoy(owner, leader->gameObject(), {a->gameObject(), b->gameObject()});
    ASSERT_NE(task, nullptr);
    // One slot per ship in the list; the leader has none.
    ASSERT_EQ(task->SlotCount(), 2);
    struct Case {
        float apart;
        Vector3 push;  // of slot 0, which lies west of slot 1
    };
    // The limit applies to the squared distance: 3 apart gives 9 and pushes, 4 apart gives 16 and
    // does not. The push has length 2 at 3 apart as well as at 0.5, so it does not grow as the
    // ships close in.
    for (const Case& c : {Case{3, {-2, 0, 0}}, Case{4, {}}, Case{0.5f, {-2, 0, 0}}}) {
        // Separation is asked right after the ships are placed, with no step between, so neither
        // can drift from the distance under test.
        a->transform()->SetPosition({-c.apart, 0, -150});
        b->transform()->SetPosition({0, 0, -150});
        const Vector3 push = task->Separation(0);
        EXPECT_NEAR((push - c.push).Magnitude(), 0.0f, 1e-4f) << c.apart << " apart";
    }
}

TEST_F(ConvoyAndWanderTest, ShipsHeadForTheLeaderAndStepAsideWhenFacingItUpClose) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    auto* owner = Marker({0, 0, -200});
    // The ahead distance of 40 decides both when a ship counts as close and where it is sent in
    // the second half of the test.
    Convoy* task =
        RunConvoy(owner, leader->gameObject(), {a->gameObject()}, R"(, "aheadDistance": 40)");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_LT(Vector3::Distance(a->Navigator->destination(), {0, 0, -60}), 1.0f)
        << "a leader at rest: the point behind it is its own position";

    // Facing against the leader's heading (+z), 30 units astern of it and so within 40: it steps
    // away from the leader along the line between them.
    a->transform()->SetPosition({0, 0, -90});
    a->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine.Step();
    // Stepping 40 further from the leader, starting at z -90, leads to z -130.
    EXPECT_LT(Vector3::Distance(a->Navigator->destination(), {0, 0, -130}), 1.5f);
}

// The shortened list used to keep the slots built at start, so the remaining ship was steered
// with the agent of the new leader.
TEST_F(ConvoyAndWanderTest, LostLeaderIsReplacedByTheFirstShipWhichLeavesTheSharedList) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    Enemy* b = Wanderer({30, 0, -150});
    auto* owner = Marker({0, 0, -200});
    // With distance 0 the point behind the leader is the leader's own position even when it moves,
    // which keeps the last destination check simple.
    Convoy* task = RunConvoy(owner, leader->gameObject(), {a->gameObject(), b->gameObject()},
                             R"(, "leaderBehindDistance": 0)");
    ASSERT_NE(task, nullptr);
    engine::Object::DestroyImmediate(leader->gameObject());
    // Makes the first entry below the first one written after the loss.
    logs.clear();
    engine.Step();
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_EQ(task->leader.Value().Get(), a->gameObject());
    // The new leader has to leave the list, or it would be steered to follow itself.
    ASSERT_EQ(list->size(), 1u) << "the tree's own list lost the new leader";
    EXPECT_EQ((*list)[0].Get(), b->gameObject());
    ASSERT_EQ(task->SlotCount(), 1);
    // Slots match the list by index, so they have to be rebuilt once its first entry is gone.
    EXPECT_EQ(task->SlotAgent(0), b->Navigator.Get()) << "slot 0 steers its own ship";
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0].text, "GetNewLeader");

    // The frame before dealt with the election; the destination is checked only after one more.
    engine.Step();
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_LT(Vector3::Distance(b->Navigator->destination(), a->transform()->position()), 1.0f)
        << "the other ship follows the new leader";

    engine::Object::DestroyImmediate(a->gameObject());
    engine.Step();
    // The remaining ship would have nobody to lead, so the task fails instead of electing it.
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "one ship left: no new leader";
}

// The owner is passed as the leader too, and the task ends in the tick in which it starts.
TEST_F(ConvoyAndWanderTest, ConvoyOnTheLeaderItselfFails) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    Convoy* task = RunConvoy(leader->gameObject(), leader->gameObject(), {a->gameObject()});
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
}

// ---- wandering ----

// The first point used to be one fixed point of one map; every point is now a step from where
// the ship is (or from where it started), at height 0.
TEST_F(ConvoyAndWanderTest, WanderPointsAreAStepFromTheShipAtHeightZero) {
    // The direction is brought to length 1, multiplied by the step, and the height dropped last.
    // (3, 4, 0) becomes (0.6, 0.8, 0), times 10 is (6, 8, 0), and the point is (6, 0, 0): only 6
    // across for a step of 10.
    struct Case {
        Vector3 base, direction;
        float step;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{{5, 3, 5}, {0, 0, 2}, 20, {5, 0, 25}}, Case{{0, -4, 0}, {3, 4, 0}, 10, {6, 0, 0}}}) {
        EXPECT_EQ(WanderArea::WanderPoint(c.base, c.direction, c.step), c.expected);
    }

    struct Run {
        bool stay;
        const char* what;
    };
    for (const Run& r : {Run{false, "from the current position"}, Run{true, "from the start"}}) {
        Enemy* ship = Wanderer({0, 0, -150});
        // The huge arrive distance makes the ship count as arrived on any tick, so new points come
        // without waiting for it to sail.
        auto* task = RunTask<aitest::Recording<WanderArea>>(
            ship->gameObject(), "RecordingWanderArea",
            std::string(R"({"arriveDistance": 1e9, "minWanderDistance": 15,
                "maxWanderDistance": 25, "stayInRangeOfStartPosition": )") +
                (r.stay ? "true" : "false") + "}",
            "[]", [](engine::bt::BehaviorTree&) {});
        ASSERT_NE(task, nullptr);
        ASSERT_EQ(task->sent.size(), 1u) << r.what << ": the first point is sought on start";
        const Vector3 start = task->startposition;
        // Moves the ship 40 away from its start, so that the two modes measure from different
        // bases.
        ship->transform()->SetPosition({-40, 0, -150});
        ASSERT_TRUE(engine.StepUntil([&] { return task->sent.size() >= 4; }, 60)) << r.what;
        for (std::size_t i = 0; i < task->sent.size(); ++i) {
            const Vector3 p = task->sent[i];
            EXPECT_EQ(p.y, 0.0f);
            // Point 0 was sought before the move, so it is measured from the start in both modes.
            const Vector3 base = r.stay || i == 0 ? start : Vector3(-40, 0, -150);
            const float d = Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(base.x, 0, base.z));
            // The step may point up or down before the height is dropped: at most 25 across.
            EXPECT_LE(d, 25.0f + 0.5f) << r.what << " point " << i;
        }
        // Takes the ship and its task out before the next mode is tried.
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

// Without pauses every arrived tick seeks a new point; with them the first arrival moves on at
// once and later ones wait their pause.
TEST_F(ConvoyAndWanderTest, WanderingPausesAtEveryPointButTheFirst) {
    // Minimum and maximum pause are both 1 s, which leaves no chance in the wait.
    Enemy* ship = Wanderer({0, 0, -150});
    auto* task = RunTask<aitest::Recording<WanderArea>>(
        ship->gameObject(), "RecordingWanderArea",
        R"({"arriveDistance": 1e9, "minPauseDuration": 1, "maxPauseDuration": 1})", "[]",
        [](engine::bt::BehaviorTree&) {});
    ASSERT_NE(task, nullptr);
    // The first point has already been sent when the task starts, so its time is entered here and
    // both lists begin with one entry.
    std::vector<float> times{engine::Time::time()};
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            // The condition is evaluated as time is stepped, so it doubles as the recorder: one
            // more point than times means a new one was just sent.
            if (task->sent.size() > times.size()) times.push_back(engine::Time::time());
            return times.size() >= 3;
        },
        120));
    EXPECT_LT(times[1] - times[0], 0.2f) << "no pause on the first arrival";
    EXPECT_GE(times[2] - times[1], 1.0f) << "a full pause on the next";
    // The pause of 1 s plus a few frames; more would mean that further waiting was added.
    EXPECT_LT(times[2] - times[1], 1.2f);
}

TEST_F(ConvoyAndWanderTest, DestinationProbeHeadsFarAheadOfTheTargetEveryFiveSeconds) {
    Enemy* ship = Wanderer({0, 0, -150});
    auto* target = Marker({0, 0, -60});
    auto* task = RunTask<TestDestination>(
        ship->gameObject(), "TestDestination", R"({"target": {"variable": "Target"}})",
        R"([{"name": "Target", "type": "SharedGameObject"}])", [&](engine::bt::BehaviorTree& tree) {
            tree.SetVariableValue("Target", engine::Ref<engine::GameObject>(target));
        });
    ASSERT_NE(task, nullptr);
    // Drops what was logged on start, so only the probe's own lines are counted.
    logs.clear();
    engine.StepSeconds(5.1f);
    // The middle line is the target's position plus the 500 ahead: -60 + 500 = 440.
    const std::vector<std::string> expected{
        "EnemyPos: (0.0, 0.0, 500.0)", "Derp: (0.0, 0.0, 440.0)", "Transform: (0.0, 0.0, -60.0)"};
    std::vector<std::string> probe;
    for (const Line& l : logs) {
        // The probe writes at debug level; lines of other levels are left out of the comparison.
        if (l.level == engine::LogLevel::Debug) probe.push_back(l.text);
    }
    EXPECT_EQ(probe, expected);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    engine.StepSeconds(5.0f);
    probe.clear();
    for (const Line& l : logs) {
        if (l.level == engine::LogLevel::Debug) probe.push_back(l.text);
    }
    // The log was not cleared in between, so two probes of three lines each make 6.
    EXPECT_EQ(probe.size(), 6u) << "the next probe five seconds later";
}

}  // namespace
}  // namespace convoy_and_wander_test
