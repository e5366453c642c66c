// The AI's movement tasks on a Wanderer in the test sea: the base's arrival tests and speed
// operations, the refusal of an owner without a ship, the circling stations and steps, the
// broadside turn, the following tasks, and routines that must not reach into a later run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/tasks/AttackForward.h"
#include "game/ai/tasks/CircleAttack.h"
#include "game/ai/tasks/FollowFromBehind.h"
#include "game/ai/tasks/FollowWhenAttacking.h"
#include "game/ai/tasks/FollowWithTimer.h"
#include "game/ai/tasks/HoldPosition.h"
#include "game/ai/tasks/SetFiringPosition.h"
#include "tests/game/ai/AiTestSupport.h"

namespace movement_tasks_test {
namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

using aitest::Recording;

// Fixture for the movement tasks. Run puts a task on a ship's tree and lets it tick once; the
// Recording variants keep the destinations they send in `sent`, so a test can tell a new order
// from one merely kept.
class MovementTasksTest : public aitest::SeaTest {
protected:
    // Registration comes before any tree is built, because the JSON names tasks by these strings.
    // The recording variants have names of their own and leave the plain classes available beside
    // them. The sink takes messages of all levels, since some tests count notices that are not
    // errors.
    MovementTasksTest() {
        RegisterAiTasks();
        engine::bt::TaskRegistry::Register<Recording<AttackForward>>("RecordingAttackForward");
        engine::bt::TaskRegistry::Register<Recording<CircleAttack>>("RecordingCircleAttack");
        engine::bt::TaskRegistry::Register<Recording<FollowWithTimer>>("RecordingFollowWithTimer");
        engine::bt::TaskRegistry::Register<Recording<FollowFromBehind>>(
            "RecordingFollowFromBehind");
        engine::bt::TaskRegistry::Register<Recording<FollowWhenAttacking>>(
            "RecordingFollowWhenAttacking");
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
    }
    // The sink's callback refers to this fixture and must not outlive it.
    ~MovementTasksTest() override { engine::Log::RemoveSink(sink); }

    // The ship's tree runs one task of class `type` with `fields`; "Target" is set to `target`.
    template <class T>
    T* Run(engine::GameObject* ship, const std::string& type, const std::string& fields,
           engine::GameObject* target = nullptr) {
        // Replaces whatever tree the object had with a single-node one. `fields` is pasted in as
        // it stands, so it has to be a complete JSON object, "{}" when there is nothing to set.
        auto* tree = ship->GetComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(engine::bt::ExternalBehavior::FromJson(
            nlohmann::json::parse(R"({"variables": [{"name": "Target", "type": "SharedGameObject"}],
                "root": {"type": ")" +
                                  type + R"(", "fields": )" + fields + "}}"),
            type));
        // The variable exists once the behaviour that declares it is loaded, so the value is set
        // after that and before the step that starts the task.
        tree->SetVariableValue("Target", engine::Ref<engine::GameObject>(target));
        // This step starts the task and gives it its first tick, so callers see a task already
        // under way and count that tick. The lookup below is by C++ type, and T may be a common
        // base such as NavMeshMovement when one loop covers several classes.
        engine.Step();
        return tree->FindTask<T>();
    }

    static engine::bt::BehaviorTree* Tree(Enemy* ship) {
        return ship->GetComponent<engine::bt::BehaviorTree>();
    }

    // Counts log lines that contain the text, one per line however often it occurs there. Matching
    // a part leaves a test independent of what else the line says.
    int LogCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : logs) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Messages since the last clear(); tests that count a message within a loop clear it first.
    std::vector<std::string> logs;
    int sink = 0;
};

// ---- the base ----

TEST_F(MovementTasksTest, ArrivalCountsAtTheThresholdAndNeverWhilePlanning) {
    // Covers the arrival test in its two states: while the path is still being planned, and with a
    // finished path whose length is compared with arriveDistance.
    Enemy* ship = Wanderer({-20, 0, -150});
    auto* task = Run<FollowFromBehind>(ship->gameObject(), "FollowFromBehind", "{}");
    ASSERT_NE(task, nullptr);
    engine::NavMeshAgent* agent = ship->Navigator.Get();
    ASSERT_TRUE(task->SetDestination({0, 0, -20}));
    // A billion units would count as arrived for any finite distance, so a false result can come
    // only from treating the pending path as endless.
    task->arriveDistance.SetValue(1e9f);
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(task->HasArrived()) << "a path being planned is infinitely long";
    // The tree is switched off so that the task does not tick and send another destination. The
    // step then serves just to let the agent finish planning.
    Tree(ship)->SetEnabled(false);
    engine.Step();
    ASSERT_FALSE(agent->pathPending());
    const float remaining = agent->remainingDistance();
    // Keeps the 0.1 percent margins below well above float rounding: at 50 units they are still
    // 0.05 wide.
    ASSERT_GT(remaining, 50.0f);

    struct Case {
        float arrive;
        bool arrived, hasPath;
    };
    // The limit itself counts as arrived. On a path of 131 units, an arriveDistance of 130.87
    // leaves the ship under way, while 131 and 131.13 end it. HasPath is the opposite of
    // HasArrived in these cases.
    for (const Case& c : {Case{remaining, true, false}, Case{remaining * 0.999f, false, true},
                          Case{remaining * 1.001f, true, false}}) {
        task->arriveDistance.SetValue(c.arrive);
        EXPECT_EQ(task->HasArrived(), c.arrived) << c.arrive << " of " << remaining;
        EXPECT_EQ(task->HasPath(), c.hasPath) << c.arrive << " of " << remaining;
    }
}

// A speed lives in three places: the ship, its navigation agent and the task's shared value. The
// operations have to change all three, or the ship and its agent would go by different limits.
TEST_F(MovementTasksTest, SpeedOperationsMoveShipAgentAndSharedValueTogether) {
    Enemy* ship = Wanderer({-20, 0, -150});
    // Read before the task exists, as the task may change both. They serve as the upper limits and
    // as the values to come back to.
    const float top = ship->Speed;
    const float turn = ship->RotationSpeed;
    ASSERT_GT(top, 0.0f);
    auto* task = Run<FollowFromBehind>(ship->gameObject(), "FollowFromBehind", "{}");
    EXPECT_EQ(task->maxSpeed.Value(), top) << "the ship's limits are copied on creation";
    EXPECT_EQ(task->speed.Value(), top);
    EXPECT_EQ(task->maxRotationSpeed.Value(), turn);
    EXPECT_EQ(ship->Navigator->speed(), top) << "the start hands the speed to the agent";

    struct Case {
        const char* what;
        bool rotation;
        float value;
        bool override;
        float expected;
    };
    // Without `override` a value is held between 0 and the ship's own limit: -3 becomes 0 and top
    // + 5 becomes top. With it the upper limit no longer applies. The cases build on one another's
    // state, so each also shows that the previous value is replaced.
    const Case cases[] = {
        {"negative speed", false, -3.0f, false, 0.0f},
        {"speed above the top", false, top + 5.0f, false, top},
        {"forced speed above the top", false, top + 5.0f, true, top + 5.0f},
        {"speed within", false, top * 0.5f, false, top * 0.5f},
        {"negative turn", true, -1.0f, false, 0.0f},
        {"turn above the top", true, turn * 2.0f, false, turn},
        {"forced turn above the top", true, turn * 2.0f, true, turn * 2.0f},
    };
    // The comparisons are exact because the same number is to be handed on, not worked out anew in
    // each place.
    for (const Case& c : cases) {
        if (c.rotation) {
            task->SetRotationSpeed(c.value, c.override);
            EXPECT_EQ(ship->RotationSpeed, c.expected) << c.what;
            EXPECT_EQ(ship->Navigator->angularSpeed(), c.expected) << c.what;
            EXPECT_EQ(task->rotationSpeed.Value(), c.expected) << c.what;
        } else {
            task->SetSpeed(c.value, c.override);
            EXPECT_EQ(ship->Speed, c.expected) << c.what;
            EXPECT_EQ(ship->Navigator->speed(), c.expected) << c.what;
            EXPECT_EQ(task->speed.Value(), c.expected) << c.what;
        }
    }
    // The last cases left the speed at half and the turning at double, so this has to correct one
    // upwards and the other downwards.
    task->ResetAll();
    EXPECT_EQ(ship->Speed, top);
    EXPECT_EQ(ship->RotationSpeed, turn);

    // The speed is put off its limit first; otherwise a reset that did nothing would pass.
    task->SetSpeed(1.0f, false);
    task->OnReset();
    EXPECT_EQ(ship->Speed, top) << "reset restores the ship's limits";
    EXPECT_EQ(task->arriveDistance.Value(), 1.0f) << "the reset value, not the constructor's";
    EXPECT_TRUE(task->stopOnTaskEnd.Value());
}

// Stop has two effects to tell apart: giving the turning back to the agent, and halting the agent.
// Off the mesh the first alone may happen.
TEST_F(MovementTasksTest, StopOffTheMeshOnlyGivesTheAgentItsTurningBack) {
    Enemy* ship = Wanderer({-20, 0, -150});
    auto* task = Run<FollowFromBehind>(ship->gameObject(), "FollowFromBehind", "{}");
    engine::NavMeshAgent* agent = ship->Navigator.Get();
    // The starting state is the reverse of what is expected of the turning, and already equal to
    // what is expected of the halt: turning off, not stopped. A change in the first and none in
    // the second is then visible.
    agent->SetUpdateRotation(false);
    agent->Resume();
    // A disabled agent is not on the mesh, which is the condition under test; the assertion makes
    // sure of it.
    agent->SetEnabled(false);
    ASSERT_FALSE(agent->isOnNavMesh());
    task->Stop();
    EXPECT_TRUE(agent->updateRotation());
    EXPECT_FALSE(agent->isStopped());
}

// Three task classes share the base's search for a ship. Here the object has a tree but no Enemy
// on it or above it.
TEST_F(MovementTasksTest, TaskOnAnOwnerWithoutAShipLogsOnceAndFails) {
    auto* go = engine::GameObject::Create("NoShip");
    go->AddComponent<engine::bt::BehaviorTree>();
    // A valid target is given, so its absence cannot be the reason for the failure.
    auto* target = Marker({0, 0, 30});
    for (const char* type : {"AttackForward", "CircleAttack", "FollowWithTimer"}) {
        logs.clear();
        // The classes differ in the spelling of the field, so both "target" and "Target" are
        // given. The base class as T finds whichever of the three the tree holds.
        auto* task = Run<NavMeshMovement>(go, type, R"({"target": {"variable": "Target"},
            "Target": {"variable": "Target"}})",
                                          target);
        ASSERT_NE(task, nullptr) << type;
        // Further steps show that the failure lasts and that the message is not repeated with each
        // tick.
        engine.Step(3);
        EXPECT_EQ(task->Status(), TaskStatus::Failure) << type;
        EXPECT_EQ(LogCount("no Enemy on the object or its parents"), 1) << type;
    }
}

// ---- attacks ----

TEST_F(MovementTasksTest, AttackForwardHeadsForThePointOneSpeedAheadOfTheTarget) {
    // Tests the aim in two runs on one tree: with a moving target, then with one at rest. The
    // target's facing, its velocity and the place of its body are deliberately different, so a
    // mix-up would show.
    engine::Rigidbody* body = nullptr;
    Enemy* ship = Wanderer({0, 0, -150});
    auto* target = Marker({0, 0, -60});
    target->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    // The task is given this child and not the body's owner, so it has to go up to the root to
    // learn the speed.
    auto* hull = engine::GameObject::Create("Hull", target->transform());
    body = target->AddComponent<engine::Rigidbody>();
    // Without gravity or drag the body keeps its speed of 8 through the step that Run takes.
    body->SetUseGravity(false);
    body->SetDrag(0.0f);
    body->SetVelocity({0, 0, 8});  // only the speed counts, not its direction
    auto* task = Run<Recording<AttackForward>>(ship->gameObject(), "RecordingAttackForward",
                                               R"({"Target": {"variable": "Target"}})", hull);
    ASSERT_EQ(task->sent.size(), 1u);
    // The lead is the facing times the speed: (1, 0, 0) * 8 = (8, 0, 0). Following the velocity
    // instead would give (0, 0, 8).
    const Vector3 ahead = task->sent[0] - hull->transform()->position();
    EXPECT_NEAR((ahead - Vector3(8, 0, 0)).Magnitude(), 0.0f, 1e-3f)
        << "the target's root body gives the speed";
    // Moving the target far away would change the aim if it were worked out at each tick; the
    // count of one shows that it is not.
    target->transform()->SetPosition({50, 0, -50});
    engine.Step(3);
    EXPECT_EQ(task->sent.size(), 1u) << "the aim is kept for the run";

    // Switching the tree off and on ends the run and starts another, which is when a new aim is
    // taken. At speed 0 the lead vanishes and the target's own position remains.
    Tree(ship)->DisableBehavior();
    body->SetVelocity({});
    Tree(ship)->EnableBehavior();
    engine.Step();
    ASSERT_EQ(task->sent.size(), 2u);
    EXPECT_NEAR((task->sent[1] - target->transform()->position()).Magnitude(), 0.0f, 0.3f)
        << "a still target is aimed at itself";
}

// A run that ends and starts again before the first run's timer fires keeps its full time.
TEST_F(MovementTasksTest, TimerOfAnEndedRunDoesNotEndTheNextRun) {
    struct Case {
        const char* type;
        const char* fields;
    };
    auto* target = Marker({60, 0, -150});
    // The four classes each have a time limit under a field name of their own; it is 2 s
    // throughout. The first two get no target in their fields.
    for (const Case& c :
         {Case{"AttackForward", R"({"useTimer": true, "StopRunningAfter": 2})"},
          Case{"FollowWithTimer", R"({"TimeToFollow": 2})"},
          Case{"FlankSides", R"({"TimerTime": 2, "Target": {"variable": "Target"}})"},
          Case{"RePosition",
               R"({"RunTime": 2, "FleeDistanceAmount": 60,
                                   "target": {"variable": "Target"}})"}}) {
        Enemy* ship = Wanderer({-20, 0, -150});
        auto* task = Run<NavMeshMovement>(ship->gameObject(), c.type, c.fields, target);
        engine::bt::BehaviorTree* tree = Tree(ship);
        // Timeline: the first run starts at 0, is ended at 1 and followed by the next at 1.5. A
        // timer left over from the first would fire at 2, after just 0.5 s of the second run,
        // which should last until 3.5.
        engine.StepSeconds(1.0f);
        tree->DisableBehavior();
        engine.StepSeconds(0.5f);
        tree->EnableBehavior();
        const float restart = engine::Time::time();
        // The wait is for Failure, as running out of time is reported that way by all four
        // classes.
        ASSERT_TRUE(engine.StepUntil([&] { return task->Status() == TaskStatus::Failure; }, 200))
            << c.type;
        EXPECT_NEAR(engine::Time::time() - restart, 2.0f, 0.1f)
            << c.type << ": the second run lasts its own two seconds";
        // The tree is switched on again just before the ship goes, so the object is destroyed with
        // a freshly enabled tree and not with a finished one.
        tree->EnableBehavior();
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

// The time limit of 0.5 s is passed four times over; with useTimer off the task has to be Running
// still. It also gets no target, which does not end it.
TEST_F(MovementTasksTest, AttackForwardWithoutItsTimerOnIgnoresIt) {
    Enemy* ship = Wanderer({-20, 0, -150});
    auto* task = Run<AttackForward>(ship->gameObject(), "AttackForward",
                                    R"({"useTimer": false, "StopRunningAfter": 0.5})");
    engine.StepSeconds(2.0f);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
}

// A station is a fraction of a full turn around the centre, starting at +z and going towards +x,
// at the centre's own height. ClosestStation is the reverse: it looks for the fraction nearest to
// a position.
TEST_F(MovementTasksTest, CircleStationsAndTheClosestOne) {
    const Vector3 c{10, 2, -5};
    struct Station {
        float fraction;
        Vector3 at;
    };
    // With centre (10, 2, -5) and radius 20, fraction 0 lies at z = -5 + 20 = 15 and a quarter
    // turn at x = 10 + 20 = 30.
    for (const Station& s : {Station{0.0f, {10, 2, 15}}, Station{0.25f, {30, 2, -5}},
                             Station{0.5f, {10, 2, -25}}, Station{0.75f, {-10, 2, -5}}}) {
        const Vector3 p = CircleAttack::Station(c, 20.0f, s.fraction);
        EXPECT_NEAR((p - s.at).Magnitude(), 0.0f, 1e-3f) << s.fraction;
    }
    // A radius of 0 puts all stations on the centre. With equal distances the first one has to
    // win, or the result would depend on the order of comparison.
    EXPECT_EQ(CircleAttack::ClosestStation(c, 0.0f, {50, 0, 50}), 0.0f)
        << "all at one distance: station 0";
    // The positions lie outside the circle of 20, at 25 and 21 units, on the ray through a
    // station. The fraction must come out the same, which shows that the nearest station is sought
    // and not an exact match. 0.9 tests the far end of the search.
    const float third = CircleAttack::ClosestStation(c, 20.0f, CircleAttack::Station(c, 25, 0.3f));
    EXPECT_NEAR(third, 0.3f, 1e-5f);
    const float ninth = CircleAttack::ClosestStation(c, 20.0f, CircleAttack::Station(c, 21, 0.9f));
    EXPECT_NEAR(ninth, 0.9f, 1e-5f);
}

// SetAngle moves the fraction by 0.1, down for side 1 and up for side 0. It is called here on a
// bare task, without a ship or a tree.
TEST_F(MovementTasksTest, CircleStepsWrapAtBothEnds) {
    struct Case {
        int side;
        float from;
        std::vector<float> next;
    };
    // Fractions 0.0 and 1.0 are the same point of the circle. Going down, 0.1 is followed by 1.0
    // and the point is visited once; going up, 1.0 is followed by 0.0 and it is visited twice.
    const Case cases[] = {
        {1, 0.3f, {0.2f, 0.1f, 1.0f, 0.9f}},  // 0.0 is skipped going down
        {0, 0.8f, {0.9f, 1.0f}},              // 1.0 is visited going up
        {0, 1.0f, {0.0f, 0.1f}},              // 1.1 wraps to 0 at once
    };
    for (const Case& c : cases) {
        CircleAttack task;
        task.moveToSide = c.side;
        task.angle = c.from;
        // The steps add up within a case, each starting from the previous result. Tenths are not
        // exact in floating point, hence the tolerance.
        for (float expected : c.next) {
            task.SetAngle();
            EXPECT_NEAR(task.angle, expected, 1e-5f) << "side " << c.side << " from " << c.from;
        }
    }
}

// Follows one ship from the choice of its first station to the step that arrival brings. The
// fields name no circling method, so the fallback is tested along the way.
TEST_F(MovementTasksTest, CircleStartsAtTheNearestStationAndStepsOnArrival) {
    auto* target = Marker({0, 0, -60});
    Enemy* ship = Wanderer({0, 0, -150});
    // Cleared before the run, because the notice about the method is expected exactly once.
    logs.clear();
    auto* task = Run<Recording<CircleAttack>>(
        ship->gameObject(), "RecordingCircleAttack",
        R"({"target": {"variable": "Target"}, "CircleRadiusMin": 40, "CircleRadiusMax": 40,
            "arriveDistance": 6})",
        target);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(LogCount("Behavoir CircleAttack: no circling method has been chosen, now set to "
                       "KeepCircling"),
              1);
    EXPECT_TRUE(task->KeepCircling.Value());
    EXPECT_NEAR(task->angle, 0.5f, 1e-5f) << "the station south of the target";
    ASSERT_EQ(task->sent.size(), 1u);
    // Equal smallest and largest radii leave 40 as the one possible value, so the station is
    // known: half a turn round from +z puts it at z = -60 - 40 = -100, between the ship and the
    // target.
    EXPECT_NEAR((task->sent[0] - Vector3(0, 0, -100)).Magnitude(), 0.0f, 1e-3f);
    // Facing +z towards the target: the ship's forward points away from (ship - target).
    EXPECT_EQ(task->moveToSide, 0);
    // The ship starts 50 units from the station and arrives within 6, so it has some 44 to sail;
    // 1200 steps bound the wait.
    ASSERT_TRUE(engine.StepUntil([&] { return task->sent.size() > 1; }, 30 * 40))
        << "arriving within arriveDistance of the station steps on";
    // Side 0 goes up, so the step leads from 0.5 to 0.6.
    EXPECT_NEAR(task->angle, 0.6f, 1e-5f);
    EXPECT_LT(Vector3::Distance(ship->transform()->position(), {0, 0, -100}), 6.0f);
}

// Every extra step used to start one more interval chain, and the chains outlived the task.
TEST_F(MovementTasksTest, IntervalCirclingIsOneChainThatEndsWithTheTask) {
    // With an arriveDistance of 0, steps on arrival are kept out of the count and those of the 1 s
    // interval remain.
    auto* target = Marker({0, 0, -60});
    Enemy* ship = Wanderer({0, 0, -150});
    auto* task = Run<Recording<CircleAttack>>(
        ship->gameObject(), "RecordingCircleAttack",
        R"({"target": {"variable": "Target"}, "CircleOnInterval": true, "Interval": 1,
            "arriveDistance": 0})",
        target);
    task->sent.clear();
    // Two extra steps 0.3 s apart, out of phase on purpose: if each began a chain of its own,
    // their steps would fall at different moments and be counted separately.
    task->SetAngle();
    engine.StepSeconds(0.3f);
    task->SetAngle();  // an extra step, as a hit would make
    task->sent.clear();
    // One chain makes three steps in 3.05 s, the small excess making sure that the third falls
    // inside. Two chains side by side would make six.
    engine.StepSeconds(3.05f);
    EXPECT_EQ(task->sent.size(), 3u) << "one interval step per second";
    // Three more seconds would bring three more steps from a chain that was still alive; none may
    // come.
    Tree(ship)->DisableBehavior();
    task->sent.clear();
    engine.StepSeconds(3.0f);
    EXPECT_TRUE(task->sent.empty()) << "the chain ends with the task";
}

// The choice of side depends on where the ship lies relative to the target's facing. The two cases
// put the target 40 units to the east and to the west.
TEST_F(MovementTasksTest, BroadsideTurnTakesTheRightSideOnlyOnTheFirstTickFromTheLeft) {
    struct Case {
        Vector3 target;
        bool firstRight;
    };
    // The target faces +z; the ship lies on its left when the target is east of it.
    for (const Case& c : {Case{{40, 0, -150}, true}, Case{{-40, 0, -150}, false}}) {
        auto* target = Marker(c.target);
        Enemy* ship = Wanderer({0, 0, -150});
        engine::Transform* root = ship->transform();
        // A turning speed of 1000 lets the hull reach its heading within a tick, so the heading
        // can be compared directly after one.
        auto* task = Run<SetFiringPosition>(
            ship->gameObject(), "SetFiringPosition",
            R"({"Target": {"variable": "Target"}, "rotationSpeed": 1000})", target);
        ASSERT_NE(task, nullptr);
        // The value is a squared distance: 40 * 40 = 1600.
        EXPECT_FLOAT_EQ(task->DistanceFromTarget.Value(), 1600.0f);
        EXPECT_FALSE(ship->Navigator->updateRotation()) << "the task turns the hull itself";
        EXPECT_TRUE(task->sideIsSet);
        // Gives the level heading from the ship to a point in the world, the height dropped. From
        // (0, 0, -150) the points (1, 0, 0) and (-1, 0, 0) lie nearly in the same direction: the
        // headings differ by about 0.013, so the tolerance of 0.01 must not be widened, or the two
        // sides could no longer be told apart.
        auto expected = [&](Vector3 v) {
            const Vector3 d = (v - root->position()).Normalized();
            return engine::Quaternion::LookRotation(Vector3(d.x, 0, d.z)) * Vector3::Forward();
        };
        // The first tick ran in Run's frame.
        const Vector3 first = c.firstRight ? Vector3::Right() : Vector3::Left();
        EXPECT_NEAR((root->forward() - expected(first)).Magnitude(), 0.0f, 1e-2f) << c.target.x;
        // The tree is ticked by hand without an engine step, so this is exactly the second tick.
        // In the eastern case the heading changes from right to left; in the western one it stays
        // left.
        Tree(ship)->Tick();
        EXPECT_NEAR((root->forward() - expected(Vector3::Left())).Magnitude(), 0.0f, 1e-2f)
            << "from the second tick on, the left side";
        EXPECT_EQ(task->Status(), TaskStatus::Running);
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

// ---- following ----

TEST_F(MovementTasksTest, FollowingReactsToAMoveOfExactlyMoveDistance) {
    // Both following tasks send a new destination once the target has moved by moveDistance. The
    // same sequence is run on each.
    struct Case {
        const char* type;
        const char* fields;
    };
    for (const Case& c : {Case{"RecordingFollowWithTimer",
                               R"({"target": {"variable": "Target"}, "moveDistance": 2})"},
                          Case{"RecordingFollowWhenAttacking",
                               R"({"target": {"variable": "Target"}, "moveDistance": 2})"}}) {
        auto* target = Marker({0, 0, -60});
        Enemy* ship = Wanderer({0, 0, -150});
        auto* tree = Tree(ship);
        Run<NavMeshMovement>(ship->gameObject(), c.type, c.fields, target);
        // The two recording classes share no type that offers `sent`, so the tree is asked for one
        // and then the other. It has to hold one of them, as the second result is used without a
        // check.
        auto sent = [&]() -> std::vector<Vector3>& {
            if (auto* t = tree->FindTask<Recording<FollowWithTimer>>()) return t->sent;
            return tree->FindTask<Recording<FollowWhenAttacking>>()->sent;
        };
        ASSERT_EQ(sent().size(), 1u) << c.type << ": the first tick always sets a destination";
        // Two moves, to 1.5 and then to 2. The second counts because it is measured from the last
        // destination sent, at 0; measured from the previous tick it would be just 0.5.
        target->transform()->SetPosition({1.5f, 0, -60});
        // Ticking by hand gives one decision per move, with no further ticks from engine steps in
        // between.
        tree->Tick();
        EXPECT_EQ(sent().size(), 1u) << c.type << ": 1.5 is under moveDistance";
        target->transform()->SetPosition({2, 0, -60});
        tree->Tick();
        ASSERT_EQ(sent().size(), 2u) << c.type << ": exactly moveDistance counts as moved";
        EXPECT_EQ(sent().back(), Vector3(2, 0, -60));
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

// Unlike the tasks above, this one keeps sending while its target rests: the station lies 10 units
// from the target, well beyond the moveDistance of 2.
TEST_F(MovementTasksTest, FollowFromBehindResendsItsStationEveryTickWhenItLiesFarEnoughAstern) {
    Enemy* ship = Wanderer({0, 0, -150});
    auto* target = Marker({0, 0, -60});
    auto* task = Run<Recording<FollowFromBehind>>(
        ship->gameObject(), "RecordingFollowFromBehind",
        R"({"target": {"variable": "Target"}, "TargetDistance": 10, "moveDistance": 2})", target);
    // Run's own tick and these two make three destinations. The target faces +z, so astern of -60
    // by 10 is -70 each time.
    Tree(ship)->Tick();
    Tree(ship)->Tick();
    ASSERT_EQ(task->sent.size(), 3u) << "the target at rest, the station 10 astern of it";
    for (const Vector3& p : task->sent) EXPECT_EQ(p, Vector3(0, 0, -70));
}

// The ship starts inside the stop distance, 10 of 20 units away, and TimeToFollow is long enough
// to keep the timer out of it.
TEST_F(MovementTasksTest, FollowWithTimerStopsWithinStopDistance) {
    auto* target = Marker({0, 0, -140});
    Enemy* ship = Wanderer({0, 0, -150});
    auto* task = Run<FollowWithTimer>(ship->gameObject(), "FollowWithTimer",
                                      R"({"target": {"variable": "Target"}, "stopDistance": 20,
                                          "TimeToFollow": 100})",
                                      target);
    // The first tick sets off without regard to the distance; the one after it notices that the
    // ship is near enough and halts the agent.
    EXPECT_TRUE(task->hasMoved);
    Tree(ship)->Tick();
    EXPECT_FALSE(task->hasMoved) << "10 units off, inside the stop distance";
    EXPECT_TRUE(ship->Navigator->isStopped());
}

// A ship told to hold its place drops its course and comes to rest; its top speed comes back
// when the hold ends by its timer, and also when the tree is stopped in the middle of it.
TEST_F(MovementTasksTest, HoldPositionBringsTheShipToRestAndGivesItsSpeedBackHoweverItEnds) {
    // One ship goes through two holds, the first run to its end and the second broken off. The
    // speed has to be right again after both.
    Enemy* ship = Wanderer({0, 0, -150});
    const float topSpeed = ship->Speed;
    ASSERT_GT(topSpeed, 0.0f);
    // Gives the ship a course and some way, so there is something for the hold to drop and to slow
    // down.
    ship->Navigator->SetDestination({0, 0, 150});
    engine.StepSeconds(3.0f);
    ASSERT_GT(ship->currentSpeed, 0.5f) << "under way before the order";

    auto* task = Run<HoldPosition>(ship->gameObject(), "HoldPosition", R"({"holdFor": 8})");
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(ship->Navigator->hasPath()) << "the course is dropped";
    EXPECT_FLOAT_EQ(ship->Speed, 0.0f);
    // The times add up against a hold of 8 s: 5 s to lose way, 2 s in which the drift is measured
    // with the task still Running at 7 s, then 1.5 s more to pass the end at 8.5 s.
    engine.StepSeconds(5.0f);
    const Vector3 held = ship->transform()->position();
    engine.StepSeconds(2.0f);
    EXPECT_LT((ship->transform()->position() - held).Magnitude(), 0.5f) << "at rest";
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    engine.StepSeconds(1.5f);
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(ship->Speed, topSpeed) << "the timer's end";

    // Run loads a new tree, so the pointer is taken afresh; the first task belonged to the tree
    // that has been replaced.
    task = Run<HoldPosition>(ship->gameObject(), "HoldPosition", R"({"holdFor": 8})");
    ASSERT_NE(task, nullptr);
    EXPECT_FLOAT_EQ(ship->Speed, 0.0f);
    // The speed is checked with no step in between, so ending the task has to restore it at once.
    Tree(ship)->DisableBehavior();
    EXPECT_FLOAT_EQ(ship->Speed, topSpeed) << "the tree stopped in the middle of the hold";
}

// Goes through the list of possible targets: missing altogether, then with tagged ships added,
// then rebuilt after one of them has been destroyed.
TEST_F(MovementTasksTest, FollowWhenAttackingFailsWithoutATargetAndListsLiveShipsOnEachStart) {
    Enemy* ship = Wanderer({0, 0, -150});
    // The field is bound to a variable that holds null, so the task does look for a target and
    // finds none.
    auto* none = Run<FollowWhenAttacking>(ship->gameObject(), "FollowWhenAttacking",
                                          R"({"target": {"variable": "Target"}})");
    EXPECT_EQ(none->Status(), TaskStatus::Failure) << "no target: Failure, no crash";

    // Seen from the ship at z = -150, the target is 50 units off and the two tagged markers 90 and
    // 150. The nearest is attacked, so the target is chosen first.
    auto* target = Marker({0, 0, -100});
    auto* tagged = Marker({0, 0, -60}, "Foe");
    auto* far = Marker({0, 0, 0}, "Foe");
    auto* task = Run<FollowWhenAttacking>(
        ship->gameObject(), "FollowWhenAttacking",
        R"({"target": {"variable": "Target"}, "useTagAndTarget": true, "targetTag": "Foe"})",
        target);
    // The list has the given target in front and the objects tagged "Foe" after it.
    ASSERT_EQ(task->objects.size(), 3u);
    EXPECT_EQ(task->objects.front().Get(), target);
    EXPECT_EQ(task->attackTarget.Get(), target);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    // Now 10 units from the ship against the target's 50, so the choice has to change with the
    // next tick, without a restart.
    tagged->transform()->SetPosition({0, 0, -140});
    Tree(ship)->Tick();
    EXPECT_EQ(task->attackTarget.Get(), tagged) << "chosen afresh every tick";
    // Put back to 90 units, so that the target is the nearest again and the last check below has a
    // known answer.
    tagged->transform()->SetPosition({0, 0, -60});
    Tree(ship)->Tick();

    // Destroyed while the task still lists it. The restart below has to build the list anew and
    // not just add to it: two entries are expected, the target and the remaining marker.
    engine::Object::DestroyImmediate(far);
    engine::bt::BehaviorTree* tree = Tree(ship);
    tree->DisableBehavior();
    tree->EnableBehavior();
    tree->Tick();
    ASSERT_EQ(task->objects.size(), 2u) << "rebuilt on start, the destroyed ship left out";
    EXPECT_EQ(task->objects[1].Get(), tagged);
    EXPECT_EQ(task->attackTarget.Get(), target);
}

}  // namespace
}  // namespace movement_tasks_test
