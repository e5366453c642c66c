// The AI ship's steering rule: where it steers, how hard, and its throttle and torque factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/EnemyShip.h"

namespace steering_test {
namespace {

using engine::Vector3;

struct Case {
    std::string name;
    std::vector<Vector3> corners;
    Vector3 destination;
    Vector3 desiredVelocity;
    bool reverse;
    float steer, throttle, torque;
};

// The ship sits at the origin facing +z (right is +x); default torque 0.1, turn-around 0.2.
TEST(SteeringTest, CornerLayouts) {
    engine::EngineTestHarness engine;
    auto* ship = engine::GameObject::Create("Ship")->AddComponent<EnemyShip>();
    ship->torqueMultiplierDefault = 0.1f;
    const float v45 = 0.70710677f;
    const std::vector<Case> cases = {
        // Start and end only: the destination (behind, to the right) is the steer point, not
        // the end corner ahead.
        {"two corners steer at the destination",
         {{0, 0, 0}, {0, 0, 30}},
         {10, 0, -30},
         {-1, 0, 0},
         false,
         1.5f,
         0.35f,
         0.2f},
        // Every corner in between within sqrt(10): the destination again (behind, left).
        {"near corners steer at the destination",
         {{0, 0, 0}, {1, 0, 1}, {2, 0, -1}, {0, 0, 40}},
         {-10, 0, -30},
         {0, 0, 1},
         false,
         -1.5f,
         0.35f,
         0.2f},
        // The first far corner straight behind: full lock (+1 for exactly astern).
        {"point straight behind",
         {{0, 0, 0}, {1, 0, 1}, {0, 0, -20}, {50, 0, 50}},
         {0, 0, 50},
         {0, 0, 1},
         false,
         1.5f,
         0.35f,
         0.2f},
        {"no desired velocity", {}, {0, 0, 10}, {0, 0, 0}, false, 0.0f, 0.5f, 0.2f},
        // Ahead by at least 0.5: throttle exactly 1 keeps the default torque.
        {"throttle exactly one", {}, {0, 0, 10}, {1, 0, 1}, false, v45 * 1.5f, 1.0f, 0.1f},
        {"reversed steering", {}, {0, 0, 10}, {1, 0, 1}, true, -v45 * 1.5f, 1.0f, 0.1f},
        // Ahead but off to the side: the desired velocity steers, throttle from the angle.
        {"point ahead to the side",
         {{0, 0, 0}, {20, 0, 20}, {40, 0, 0}},
         {0, 0, 0},
         {1, 0, 0},
         false,
         1.5f,
         1.0f,
         0.1f},
        {"point abeam", {}, {10, 0, 0}, {1, 0, 0}, false, 1.5f, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->ReverseSteering = c.reverse;
        EnemyShip::SteeringState s;
        s.position = {0, 0, 0};
        s.forward = {0, 0, 1};
        s.right = {1, 0, 0};
        s.desiredVelocity = c.desiredVelocity;
        s.corners = c.corners;
        s.destination = c.destination;
        const EnemyShip::SteeringInputs in = ship->Steer(s);
        EXPECT_NEAR(in.steer, c.steer, 1e-4f);
        EXPECT_NEAR(in.throttle, c.throttle, 1e-4f);
        EXPECT_NEAR(in.torque, c.torque, 1e-6f);
    }
}

}  // namespace
}  // namespace steering_test
