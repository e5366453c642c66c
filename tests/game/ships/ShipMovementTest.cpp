#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/Ship.h"

namespace ship_movement_test {
namespace {

constexpr float kDt = 1.0f / 30.0f;

// A ship that counts its speed-change notifications and lets tests run one navigation step.
class TestShip : public Ship {
public:
    int speedChanges = 0;
    void Step(float dt) {
        _deltaTime = dt;
        Navigation();
    }

protected:
    void OnSpeedChanged() override { ++speedChanges; }
};

class ShipMovementTest : public ::testing::Test {
protected:
    TestShip* MakeShip(float speed = 10.0f, float acceleration = 3.0f, float rotation = 30.0f) {
        auto* ship = engine::GameObject::Create("Ship")->AddComponent<TestShip>();
        ship->Speed = speed;
        ship->Acceleration = acceleration;
        ship->RotationSpeed = rotation;
        return ship;
    }

    engine::EngineTestHarness engine;
};

TEST_F(ShipMovementTest, ThrottleAcceleratesToTopSpeedThenStops) {
    TestShip* ship = MakeShip();
    ship->speedModifier = 0.5f;  // top speed 5
    int frames = 0;
    float previous = 0.0f;
    while (ship->currentSpeed < 5.0f && frames < 200) {
        ship->throttleInput = 1.0f;
        ship->Step(kDt);
        ++frames;
        EXPECT_NEAR(ship->currentSpeed - previous, std::fmin(3.0f * kDt, 5.0f - previous), 1e-5f);
        previous = ship->currentSpeed;
    }
    EXPECT_FLOAT_EQ(ship->currentSpeed, 5.0f);
    const int changes = ship->speedChanges;
    for (int i = 0; i < 10; ++i) {
        ship->throttleInput = 1.0f;
        ship->Step(kDt);
    }
    EXPECT_FLOAT_EQ(ship->currentSpeed, 5.0f);
    EXPECT_EQ(ship->speedChanges, changes) << "no notification once the speed has arrived";
    EXPECT_EQ(ship->throttleInput, 0.0f) << "inputs are cleared after every step";
}

// One navigation step from a given speed with given inputs: the speed reached.
TEST_F(ShipMovementTest, SpeedRulesTable) {
    struct Case {
        const char* what;
        float from, throttle, brake, expected;
    } cases[] = {
        // coasting down takes half the acceleration (3 * 0.1 * 0.5)
        {"throttle released", 6.0f, 0.0f, 0.0f, 5.85f},
        // the brake slows at the full rate and goes on to sail backwards
        {"brake while sailing", 6.0f, 0.0f, 1.0f, 5.7f},
        {"brake at rest sails backwards", 0.0f, 0.0f, 1.0f, -0.3f},
        {"backwards stops at top speed", -10.0f, 0.0f, 1.0f, -10.0f},
        // coming back from sailing backwards the speed is below its target: full rate
        {"release while backwards", -6.0f, 0.0f, 0.0f, -5.7f},
        {"half throttle", 5.0f, 0.5f, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        TestShip* ship = MakeShip();
        ship->currentSpeed = c.from;
        ship->throttleInput = c.throttle;
        ship->brakeInput = c.brake;
        ship->Step(0.1f);
        EXPECT_NEAR(ship->currentSpeed, c.expected, 1e-4f) << c.what;
    }
}

// The turn rate aimed at: 0.4 of the full rate at rest, full from 60 % of top speed, the other
// way while sailing backwards; with the sails gone (modifier 0) a moving ship turns fully and a
// stopped one at 0.4.
TEST_F(ShipMovementTest, TurnRulesTable) {
    struct Case {
        const char* what;
        float speed, modifier, steer, desired;
    } cases[] = {
        {"at rest", 0.0f, 1.0f, 1.0f, 12.0f},
        {"at rest, left", 0.0f, 1.0f, -0.5f, -6.0f},
        {"a third of top speed", 10.0f / 3.0f, 1.0f, 1.0f, 30.0f * (1.0f / 3.0f + 0.4f)},
        {"sixty percent", 6.0f, 1.0f, 1.0f, 30.0f},
        {"backwards", -6.0f, 1.0f, 1.0f, -30.0f},
        {"sails gone, moving", 4.0f, 0.0f, 1.0f, 30.0f},
        {"sails gone, moving backwards", -4.0f, 0.0f, 1.0f, -30.0f},
        {"sails gone, stopped", 0.0f, 0.0f, 1.0f, 12.0f},
    };
    for (const Case& c : cases) {
        TestShip* ship = MakeShip(10.0f, 0.0f, 30.0f);  // no acceleration: the speed stays
        ship->currentSpeed = c.speed;
        ship->speedModifier = c.modifier;
        ship->steerInput = c.steer;
        ship->Step(0.1f);
        EXPECT_NEAR(ship->desiredRotation, c.desired, 1e-3f) << c.what;
        // the turn rate moves towards it by at most RotationSpeed * dt
        EXPECT_NEAR(ship->currentRotation,
                    std::copysign(std::fmin(std::fabs(c.desired), 3.0f), c.desired), 1e-3f)
            << c.what;
    }
}

TEST_F(ShipMovementTest, TurningRotatesTheShipAboutItsUpAxis) {
    TestShip* ship = MakeShip(10.0f, 3.0f, 30.0f);
    ship->currentRotation = 30.0f;
    ship->steerInput = 1.0f;
    ship->currentSpeed = 10.0f;
    ship->Step(0.5f);
    EXPECT_NEAR(ship->transform()->eulerAngles().y, 15.0f, 1e-3f);
}

TEST_F(ShipMovementTest, InactiveNavigationKeepsInputsForLater) {
    TestShip* ship = MakeShip();
    engine.Step();  // Start
    ship->navigationActive = false;
    ship->throttleInput = 1.0f;
    ship->steerInput = 1.0f;
    engine.Step(3);
    EXPECT_EQ(ship->currentSpeed, 0.0f);
    EXPECT_EQ(ship->throttleInput, 1.0f);
    ship->navigationActive = true;
    engine.Step();
    EXPECT_NEAR(ship->currentSpeed, 3.0f * kDt, 1e-5f);
    EXPECT_EQ(ship->throttleInput, 0.0f);
    EXPECT_GT(ship->currentRotation, 0.0f);
}

// Each bonus has one timer that the latest call restarts: a second call's bonus lasts its
// full time (an earlier call's reset no longer ends it early).
TEST_F(ShipMovementTest, NewerBonusIsNotEndedByAnOlderReset) {
    TestShip* ship = MakeShip();
    engine.Step();
    ship->IncreaseSpeed(5.0f, 2.0f);
    ship->IncreaseAcceleration(4.0f, 2.0f);
    ship->IncreaseRotationSpeed(3.0f, 2.0f);
    engine.StepSeconds(1.0f);
    ship->IncreaseSpeed(7.0f, 2.0f);
    ship->IncreaseAcceleration(6.0f, 2.0f);
    ship->IncreaseRotationSpeed(5.0f, 2.0f);
    engine.StepSeconds(1.5f);  // past the first call's end, before the second's
    EXPECT_EQ(ship->speedIncrease, 7.0f);
    EXPECT_EQ(ship->accelerationIncrease, 6.0f);
    EXPECT_EQ(ship->rotationIncrease, 5.0f);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(ship->speedIncrease, 0.0f);
    EXPECT_EQ(ship->accelerationIncrease, 0.0f);
    EXPECT_EQ(ship->rotationIncrease, 0.0f);
}

TEST_F(ShipMovementTest, PhysicsStepHoldsSeaLevelAndWhirlpoolHoldsStartHeight) {
    engine::RegisterPhysicsModule();
    engine::GameObject* go = engine::GameObject::Create("Ship");
    go->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* ship = go->AddComponent<TestShip>();
    ship->Speed = 10.0f;
    EXPECT_EQ(body->mass(), 500.0f);
    engine.Step();
    EXPECT_EQ(ship->startHeight, 3.0f);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-4f);

    go->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    ship->FixedPullForceUpdate(5.0f, {10.0f, 0.0f, 0.0f}, go->transform()->position());
    EXPECT_NEAR(go->transform()->position().y, 3.0f, 1e-4f);
}

TEST_F(ShipMovementTest, SpeedHoldingForceMovesTheBodyForward) {
    engine::RegisterPhysicsModule();
    engine::GameObject* go = engine::GameObject::Create("Ship");
    go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* ship = go->AddComponent<TestShip>();
    ship->Speed = 10.0f;
    ship->Acceleration = 100.0f;
    for (int i = 0; i < 30; ++i) {
        ship->throttleInput = 1.0f;
        engine.Step();
    }
    EXPECT_NEAR(ship->currentSpeed, 10.0f, 1e-4f);
    EXPECT_NEAR(go->GetComponent<engine::Rigidbody>()->velocity().z, 10.0f, 0.5f);
    EXPECT_GT(go->transform()->position().z, 5.0f);
}

}  // namespace
}  // namespace ship_movement_test
