// The aircraft: its flight model (velocity cap, turns, climbing away), the tree tasks that fly
// it, and the template's bomber run over a target in the test sea.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/Enemies/Enemies.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/AirCraftController.h"
#include "game/ai/ships/AirCraftTasks.h"
#include "game/ships/weapons/BombDrop.h"
#include "tests/game/ai/AiTestSupport.h"

namespace aircraft_test {
namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using Bank = AirCraftController::BankDirection;

class AircraftTest : public aitest::SeaTest {
protected:
    AircraftTest() { RegisterAiTasks(); }

    // A bare aircraft at height 50 facing +z (no weapon, no tree), started.
    AirCraftController* Craft(Vector3 at = {0, 50, 0}) {
        engine::GameObject* go = Marker(at);
        auto* craft = go->AddComponent<AirCraftController>();
        engine.Step();
        return craft;
    }

    // One physics step of the aircraft without running the rest of a frame.
    static void Steps(engine::EngineTestHarness& h, int n) {
        for (int i = 0; i < n; ++i) h.StepSeconds(engine::Time::fixedDeltaTime());
    }

    template <class T>
    T* Fly(engine::GameObject* craft, const std::string& type, const std::string& fields,
           engine::Transform* target) {
        return RunTask<T>(craft, type, fields, R"([{"name": "Target", "type": "SharedTransform"}])",
                          [&](engine::bt::BehaviorTree& tree) {
                              tree.SetVariableValue("Target",
                                                    engine::Ref<engine::Transform>(target));
                          });
    }
};

TEST_F(AircraftTest, VelocityGrowsByOneUnitAStepUpToTheCap) {
    engine.SetFrameTime(engine::Time::fixedDeltaTime());
    AirCraftController* craft = Craft();
    craft->currentVelocity = {};
    const float expected[] = {1, 2, 3, 4, 5, 5, 5};
    for (float v : expected) {
        engine.Step();
        EXPECT_NEAR(craft->currentVelocity.Magnitude(), v, 1e-3f);
    }
    // A throttle below 1 settles at forward × throttle / (1 − throttle).
    craft->Throttle = 0.4f;
    engine.Step(200);
    EXPECT_NEAR(craft->currentVelocity.Magnitude(), 0.4f / 0.6f, 1e-3f);
}

TEST_F(AircraftTest, TurnsFollowTheTargetAndHeadUpFreezesTheRotation) {
    struct Case {
        const char* what;
        Vector3 target;  // relative to the aircraft, which faces +z
        Bank expected;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 100}, Bank::None},
        {"within 10 degrees", {15, 0, 100}, Bank::None},
        {"behind to the left", {-50, 0, -100}, Bank::Left},
        {"ahead to the right", {100, 0, 20}, Bank::Right},
    };
    for (const Case& c : cases) {
        AirCraftController* craft = Craft();
        engine::GameObject* target = Marker(craft->transform()->position() + c.target);
        auto* task =
            Fly<TurnToTarget>(craft->gameObject(), "TurnToTarget",
                              R"({"Target": {"variable": "Target"}})", target->transform());
        ASSERT_NE(task, nullptr) << c.what;
        EXPECT_EQ(task->Status(), TaskStatus::Running) << c.what;
        EXPECT_EQ(craft->currentDirection, c.expected) << c.what;
        engine::Object::DestroyImmediate(craft->gameObject());
    }

    // Turning right swings heading and nose to the right (towards +x) ...
    AirCraftController* craft = Craft();
    craft->TurnRight();
    engine.StepSeconds(0.5f);
    EXPECT_GT(craft->heading.x, 0.0f);
    EXPECT_GT(craft->transform()->forward().x, 0.0f);
    // ... and after HeadUp a turn still moves the heading but not the nose.
    craft->HeadUp();
    EXPECT_TRUE(craft->headingUp);
    engine.StepSeconds(5.1f);
    const engine::Quaternion climbed = craft->transform()->rotation();
    EXPECT_NEAR(craft->transform()->forward().y, std::sin(45.0f * 3.14159265f / 180.0f), 0.05f)
        << "tilted up 45 degrees";
    const Vector3 heading = craft->heading;
    craft->TurnLeft();
    engine.StepSeconds(1.0f);
    EXPECT_GT((craft->heading - heading).Magnitude(), 0.05f);
    EXPECT_LT(engine::Quaternion::Angle(craft->transform()->rotation(), climbed), 1e-3f);
}

TEST_F(AircraftTest, ThrottleSlowsOverTheTargetUnlessForced) {
    struct Case {
        const char* what;
        float distance;
        bool force;
        float throttle;
    };
    const Case cases[] = {
        {"far", 200, false, 0.7f},
        {"near", 50, false, 0.4f},
        {"near but forced", 50, true, 0.7f},
    };
    for (const Case& c : cases) {
        AirCraftController* craft = Craft();
        engine::GameObject* target =
            Marker(craft->transform()->position() + Vector3(0, 0, c.distance));
        auto* task = Fly<Throttle>(craft->gameObject(), "Throttle",
                                   std::string(R"({"Target": {"variable": "Target"},
                                       "DistanceToDeAccelerate": 80, "ForceThrottle": )") +
                                       (c.force ? "true" : "false") + "}",
                                   target->transform());
        ASSERT_NE(task, nullptr) << c.what;
        engine.Step(10);
        EXPECT_EQ(task->Status(), TaskStatus::Running) << c.what;
        EXPECT_FLOAT_EQ(craft->Throttle, c.throttle) << c.what;
        engine::Object::DestroyImmediate(craft->gameObject());
    }
}

// The template, 400 units off and a little to the side of a target on the water, turns in,
// throttles back and drops its bombs over it.
TEST_F(AircraftTest, BomberTurnsTowardsItsTargetAndDropsItsBombsOverIt) {
    engine::GameObject* target = Marker({0, 0, 0});
    engine::GameObject* plane =
        engine::Object::Instantiate(engine::Templates::Find(content::Enemies::kAircraft),
                                    Vector3(60, 10, -400), engine::Quaternion::Identity());
    ASSERT_NE(plane, nullptr);
    plane->GetComponent<engine::bt::BehaviorTree>()->SetVariableValue(
        "Target", engine::Ref<engine::Transform>(target->transform()));
    auto* bay = plane->GetComponent<BombDrop>();
    ASSERT_NE(bay, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return bay->IsFiring(); }, 30 * 60))
        << "the bombs drop once the aircraft is over the target";
    const Vector3 p = plane->transform()->position();
    EXPECT_LT(Vector3::Distance({p.x, 0, p.z}, {0, 0, 0}), 40.0f);
    EXPECT_LT(plane->GetComponent<AirCraftController>()->Throttle, 0.7f) << "throttled back";
}

}  // namespace
}  // namespace aircraft_test
