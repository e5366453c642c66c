// The perception conditionals: a target that starts to move, a hit and its attacker, the
// alive test, the watched ship and the range test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/IDamageable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/tasks/DidObjectMove.h"
#include "game/ai/tasks/GotAttacked.h"
#include "game/ai/tasks/ObjectIsAlive.h"
#include "game/ai/tasks/ObjectWasSeen.h"
#include "game/ai/tasks/WithinRange.h"
#include "game/ships/damage/Health.h"
#include "tests/game/ai/AiTestSupport.h"

namespace perception_test {
namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

// A thing that lives until told otherwise.
class Mortal : public engine::Behaviour, public engine::bt::IDamageable {
public:
    // The amount is ignored, so a single hit of whatever size kills. The tests below skip this
    // call and clear `alive` directly.
    void Damage(float) override { alive = false; }
    bool IsAlive() const override { return alive; }
    bool alive = true;
};

// Each test builds a one-task tree through `Watch` or `RunTask`, changes the world around it,
// steps the engine and reads the task's status. The trees name their tasks by string, so the tasks
// are registered in the constructor, before a test body can ask for one.
class PerceptionTest : public aitest::SeaTest {
protected:
    PerceptionTest() { RegisterAiTasks(); }

    // A tree on `owner` that runs the one conditional again on every tick, with a "Target"
    // variable of `kind` holding `target`.
    template <class T>
    T* Watch(engine::GameObject* owner, const std::string& type, const std::string& fields,
             const char* kind = "SharedGameObject",
             engine::bt::VariableValue target = engine::Ref<engine::GameObject>()) {
        // The variable list is put together as JSON text, so `kind` must name the shared type that
        // matches the value in `target`: "SharedTransform" goes with a `Ref<Transform>`, the
        // default with a `Ref<GameObject>`.
        return RunTask<T>(owner, type, fields,
                          std::string(R"([{"name": "Target", "type": ")") + kind + R"("}])",
                          [&](engine::bt::BehaviorTree& tree) {
                              // A conditional completes as soon as it answers. Without the restart
                              // the status would stay at its first answer, and the later checks in
                              // a test would read a stale result.
                              tree.restartWhenComplete = true;
                              tree.SetVariableValue("Target", target);
                          });
    }
};

TEST_F(PerceptionTest, MoveOffAfterStandingStillIsSeenWithinItsBounds) {
    // `windowMove` is the distance covered in the first window, `moveOff` and `settle` are two
    // positions in the second, both measured from where the first ended. The bounds are squared: 2
    // gives 4, which is still; 3 gives 9, which is not; a move-off of 5 gives 25, inside 15 to 45,
    // while 7 gives 49, above it.
    struct Case {
        const char* what;
        float windowMove, moveOff, settle;
        TaskStatus expected;
    };
    // Defaults: still up to 5 (squared) per window, moving off between 15 and 45 (squared).
    const Case cases[] = {
        {"still (4), then 25", 2, 5, 5, TaskStatus::Success},
        {"still (4), then 49: too far", 2, 7, 7, TaskStatus::Failure},
        {"not still (9), then 25", 3, 5, 5, TaskStatus::Failure},
        {"25, then back within 0.5: the 25 is kept", 2, 5, 0.5f, TaskStatus::Success},
    };
    for (const Case& c : cases) {
        // Target and owner are made afresh for each case, so no window or kept distance carries
        // over from the case before.
        auto* target = Marker({0, 0, 0});
        auto* owner = Marker({50, 0, 0});
        auto* task = Watch<DidObjectMove>(
            owner, "DidObjectMove", R"({"TargetObject": {"variable": "Target"}})",
            "SharedGameObject", engine::Ref<engine::GameObject>(target));
        ASSERT_NE(task, nullptr) << c.what;
        target->transform()->SetPosition({c.windowMove, 0, 0});
        // The step has to outlast the first window. Until that window has ended there is no
        // verdict on whether the target stood still, hence the Failure expected next.
        engine.StepSeconds(1.6f);  // the first window ends
        EXPECT_EQ(task->Status(), TaskStatus::Failure) << c.what << ": no move-off yet";
        // The second window began where the target stood then.
        target->transform()->SetPosition({c.windowMove + c.moveOff, 0, 0});
        engine.Step();
        // In the first three cases `settle` equals `moveOff`, so this changes nothing. In the last
        // the target goes from x = 7 back to x = 2.5, only 0.5 from the start of its window, and
        // the task must still succeed on the 25 it saw one step earlier.
        target->transform()->SetPosition({c.windowMove + c.settle, 0, 0});
        engine.Step();
        EXPECT_EQ(task->Status(), c.expected) << c.what;
        engine::Object::DestroyImmediate(owner);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(PerceptionTest, HitReportsItsAttackerForTheSearchTime) {
    // The two cases differ only in `ResetReturnedObject`. With it the hit counts for ten seconds,
    // which 9.8 and 10.2 bracket; without it the task still succeeds at 15.
    struct Case {
        bool reset;
        std::vector<std::pair<float, TaskStatus>> at;  // seconds after the hit
    };
    const Case cases[] = {
        {true,
         {{1, TaskStatus::Success},
          {9.8f, TaskStatus::Success},
          {10.2f, TaskStatus::Failure},
          {15, TaskStatus::Failure}}},
        {false,
         {{1, TaskStatus::Success}, {10.2f, TaskStatus::Success}, {15, TaskStatus::Success}}},
    };
    std::vector<std::pair<engine::LogLevel, std::string>> logs;
    // The sink writes into the local `logs` by reference, so it must be removed before `logs` goes
    // out of scope. That is why `RemoveSink` closes the test.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        logs.emplace_back(level, std::string(m));
    });
    for (const Case& c : cases) {
        Enemy* ship = Wanderer({0, 0, -150});
        auto* attacker = Marker({0, 0, -100});
        auto* health = ship->GetComponent<Health>();
        ASSERT_NE(health, nullptr);
        auto* task = Watch<GotAttacked>(
            ship->gameObject(), "GotAttacked",
            std::string(R"({"returnedObject": {"variable": "Target"}, "ResetReturnedObject": )") +
                (c.reset ? "true" : "false") + "}");
        ASSERT_NE(task, nullptr);
        // Stepping before the hit shows that Failure is the resting state, so a later Success can
        // only come from the damage.
        engine.Step(3);
        EXPECT_EQ(task->Status(), TaskStatus::Failure) << "no hit yet";
        // The field and the call's argument name the same transform, so the attacker is the same
        // whichever of the two is read.
        health->lastAttacker = attacker->transform();
        health->TakeDamage(1.0f, ProjectileType::Cannonball, {}, attacker->transform(), nullptr);
        // Cleared after the hit, so the count below covers only what is logged while the task runs
        // on.
        logs.clear();
        const float hit = engine::Time::time();
        for (const auto& [seconds, expected] : c.at) {
            // The offsets count from the hit, not from the previous check, so only the remainder
            // is stepped: from 1 to 9.8 that is about 8.8 seconds.
            engine.StepSeconds(hit + seconds - engine::Time::time());
            EXPECT_EQ(task->Status(), expected) << "reset " << c.reset << " at " << seconds;
        }
        // This holds in both cases. Even with the reset on, when the status has been Failure since
        // the search time ran out, the returned object is still the attacker at 15 seconds.
        EXPECT_EQ(task->returnedObject.Value().Get(), attacker);
        int taunts = 0;
        for (const auto& [level, text] : logs) {
            // The texts are compared whole, so they must match the logged wording to the letter,
            // spelling included.
            if (text == "taunt succesfull" || text == "attacker is not null") {
                EXPECT_EQ(level, engine::LogLevel::Debug) << text;
                ++taunts;
            }
        }
        // The level check above sits inside a loop and would pass unnoticed if no such message
        // came, so at least one is demanded.
        EXPECT_GT(taunts, 0);
        engine::Object::DestroyImmediate(ship->gameObject());
    }
    engine::Log::RemoveSink(sink);
}

TEST_F(PerceptionTest, AliveTestWatchesTheChosenShips) {
    struct Case {
        const char* what;
        const char* fields;
        bool withTarget, killTarget, killSelf;
        TaskStatus expected;
    };
    // The first case fails with both ships alive: without `TargetSelf` or `TargetBoth` the answer
    // is Failure. With `TargetBoth` one dead or absent ship is enough to fail.
    const Case cases[] = {
        {"single, no TargetSelf", R"({})", true, false, false, TaskStatus::Failure},
        {"single, self alive", R"({"TargetSelf": true})", false, false, false, TaskStatus::Success},
        {"single, self dead", R"({"TargetSelf": true})", false, false, true, TaskStatus::Failure},
        {"both alive", R"({"TargetBoth": true, "Target": {"variable": "Target"}})", true, false,
         false, TaskStatus::Success},
        {"both, target dead", R"({"TargetBoth": true, "Target": {"variable": "Target"}})", true,
         true, false, TaskStatus::Failure},
        {"both, self dead", R"({"TargetBoth": true, "Target": {"variable": "Target"}})", true,
         false, true, TaskStatus::Failure},
        {"both, no target", R"({"TargetBoth": true, "Target": {"variable": "Target"}})", false,
         false, false, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        auto* ship = Marker({0, 0, -150});
        auto* self = ship->AddComponent<Mortal>();
        auto* other = Marker({0, 0, -100});
        auto* part = engine::GameObject::Create("Part", other->transform());
        auto* mortal = other->AddComponent<Mortal>();  // found from the part through its parent
        auto* task =
            Watch<ObjectIsAlive>(ship, "ObjectIsAlive", c.fields, "SharedGameObject",
                                 engine::Ref<engine::GameObject>(c.withTarget ? part : nullptr));
        ASSERT_NE(task, nullptr) << c.what;
        // No case sets `Self` in its fields, so the task must have filled in its owner by itself.
        EXPECT_EQ(task->Self.Value().Get(), ship) << c.what;
        // The deaths come after the tree has started, so the expected status depends on the task
        // asking again in the next step and not on what it found at first.
        if (c.killTarget) mortal->alive = false;
        if (c.killSelf) self->alive = false;
        engine.Step();
        EXPECT_EQ(task->Status(), c.expected) << c.what;
        engine::Object::DestroyImmediate(ship);
        engine::Object::DestroyImmediate(other);
    }
}

TEST_F(PerceptionTest, AliveTestTakesTheShipsSpeedsOnCreation) {
    Enemy* ship = Wanderer({0, 0, -150});
    // Set before the task is created, since the values are taken at that moment. The 3 also gives
    // the last check a number chosen by the test.
    ship->Acceleration = 3.0f;
    auto* task = RunTask<ObjectIsAlive>(
        ship->gameObject(), "ObjectIsAlive",
        R"({"BaseSpeed": {"variable": "Speed"}, "BaseRotationSpeed": {"variable": "Turn"}})",
        R"([{"name": "Speed", "type": "SharedFloat"}, {"name": "Turn", "type": "SharedFloat"}])",
        [](engine::bt::BehaviorTree&) {});
    ASSERT_NE(task, nullptr);
    auto* tree = ship->GetComponent<engine::bt::BehaviorTree>();
    // Reads the variable held by the tree, not the field of the task. The checks below need that
    // difference: both fields name a tree variable, yet only "Speed" receives the ship's value,
    // while "Turn" stays 0 and the rotation speed is found in the task alone.
    auto value = [&](const char* name) {
        return std::get<float>(tree->GetVariable(name)->GetValue().storage());
    };
    EXPECT_EQ(value("Speed"), ship->Speed) << "written through the binding";
    EXPECT_EQ(value("Turn"), 0.0f) << "a value of the task's own";
    EXPECT_EQ(task->BaseRotationSpeed.Value(), ship->RotationSpeed);
    EXPECT_EQ(task->BaseAcceleration.Value(), 3.0f);
}

TEST_F(PerceptionTest, WatchedShipComesFromTheAllyListOrElseThePlayer) {
    // The player is there in both cases, so the second one shows that a filled list wins over the
    // player, and not merely that the ally was the only candidate.
    auto* player = Marker({0, 0, 0}, "Player");
    auto* ally = Marker({10, 0, 0});
    struct Case {
        const char* what;
        std::vector<engine::GameObject*> list;
        engine::GameObject* expected;
    };
    for (const Case& c : {Case{"empty list", {}, player}, Case{"one ally", {ally}, ally}}) {
        auto list = std::make_shared<engine::bt::GameObjectList>();
        for (auto* go : c.list) list->emplace_back(go);
        auto* owner = Marker({0, 0, -50});
        auto* task = RunTask<ObjectWasSeen>(
            owner, "ObjectWasSeen",
            R"({"Target": {"variable": "Target"}, "FollowTarget": {"variable": "Follow"},
                "allyList": {"variable": "Allies"}, "useAllyList": true})",
            R"([{"name": "Target", "type": "SharedGameObject"},
                {"name": "Follow", "type": "SharedGameObject"},
                {"name": "Allies", "type": "SharedGameObjectList"}])",
            [&](engine::bt::BehaviorTree& tree) { tree.SetVariableValue("Allies", list); });
        ASSERT_NE(task, nullptr) << c.what;
        EXPECT_EQ(task->Target.Value().Get(), c.expected) << c.what;
        EXPECT_EQ(task->FollowTarget.Value().Get(), c.expected) << c.what;
        // Finding a ship does not complete the task: it stays Running with both variables filled.
        EXPECT_EQ(task->Status(), TaskStatus::Running) << c.what;
        engine::Object::DestroyImmediate(owner);
    }
}

// The order is: seen, lost for one step, seen again, then 1.5 and 0.6 seconds. Together that is
// just over the 2 seconds of `TargetCanBeGoneFor`, and the sighting ends although the target came
// back long before.
TEST_F(PerceptionTest, LostTargetStaysSightedUntilTheTimeIsUp) {
    auto* ally = Marker({10, 0, 0});
    auto list = std::make_shared<engine::bt::GameObjectList>();
    list->emplace_back(ally);
    auto* owner = Marker({0, 0, -50});
    auto* task = RunTask<ObjectWasSeen>(
        owner, "ObjectWasSeen",
        R"({"Target": {"variable": "Target"}, "allyList": {"variable": "Allies"},
            "useAllyList": true, "TargetCanBeGoneFor": 2})",
        R"([{"name": "Target", "type": "SharedGameObject"},
            {"name": "Allies", "type": "SharedGameObjectList"}])",
        [&](engine::bt::BehaviorTree& tree) { tree.SetVariableValue("Allies", list); });
    ASSERT_NE(task, nullptr);
    // The target has to be held through a step first, so that `lastTarget` is known when the
    // target is lost.
    engine.Step();
    EXPECT_EQ(task->lastTarget.Get(), ally);
    task->Target.SetValue(nullptr);  // lost, and no player ship to fall back on
    engine.Step();
    EXPECT_TRUE(task->SightedInTime.Value());
    // `Target` was emptied, yet the followed ship is still the ally.
    EXPECT_EQ(task->FollowTarget.Value().Get(), ally);
    task->Target.SetValue(ally);  // seen again
    engine.StepSeconds(1.5f);
    EXPECT_TRUE(task->SightedInTime.Value());
    // 1.5 + 0.6 = 2.1 seconds since the target returned, so the limit of 2 is passed by a small
    // margin. The return neither stopped nor restarted the countdown.
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(task->SightedInTime.Value()) << "back in sight when the time was up";
}

TEST_F(PerceptionTest, RangeIsStrictlyBelowTheDistance) {
    struct Case {
        Vector3 target;
        bool discardY;
        TaskStatus expected;
    };
    // The limit is 10. The offset (6, 0, 8) is exactly 10 long, since 36 + 64 = 100, and fails
    // like (0, 0, 10). The offset (0, 20, 5) is about 20.6 long, but 5 once the height is dropped,
    // so `DiscardY` alone turns Failure into Success.
    const Case cases[] = {
        {{0, 0, 9.99f}, false, TaskStatus::Success}, {{0, 0, 10}, false, TaskStatus::Failure},
        {{6, 0, 8}, false, TaskStatus::Failure},     {{0, 20, 5}, true, TaskStatus::Success},
        {{0, 20, 5}, false, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        auto* owner = Marker({0, 0, 0});
        auto* target = Marker(c.target);
        auto* task = Watch<WithinRange>(
            owner, "WithinRange",
            std::string(R"({"Target": {"variable": "Target"}, "Distance": 10, "DiscardY": )") +
                (c.discardY ? "true" : "false") + "}",
            "SharedTransform", engine::Ref<engine::Transform>(target->transform()));
        ASSERT_NE(task, nullptr);
        // No step is taken before this check: the start made by `RunTask` already evaluates the
        // conditional.
        EXPECT_EQ(task->Status(), c.expected)
            << c.target.x << " " << c.target.y << " " << c.target.z;
        // The tree variable still refers to the destroyed target, so the next tick has to treat a
        // dead reference as no target.
        engine::Object::DestroyImmediate(target);
        engine.Step();
        EXPECT_EQ(task->Status(), TaskStatus::Failure) << "no target";
        engine::Object::DestroyImmediate(owner);
    }
}

}  // namespace
}  // namespace perception_test
