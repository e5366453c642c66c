// An AI ship in the test sea sails to a point on its agent's plan and fires its broadside at
// the player's ship once that ship is inside its side cone.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/ships/damage/Health.h"
#include "tests/game/ai/AiTestSupport.h"

namespace sail_and_fire_test {
namespace {

using engine::Vector3;

class SailAndFireTest : public aitest::SeaTest {};

TEST_F(SailAndFireTest, SailsToAPointAndFiresAtTheShipInItsCone) {
    // The player waits east of the point the AI ship is sent to, off its right side.
    const Vector3 point{0.0f, 0.0f, -20.0f};
    Player* player = PlayerShip({30.0f, 0.0f, -20.0f});
    ASSERT_NE(player, nullptr);
    Enemy* ship = Wanderer({-20.0f, 0.0f, -150.0f});
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ship->Navigator->SetDestination(point));
    const bool arrived = engine.StepUntil(
        [&] {
            const Vector3 p = ship->transform()->position();
            return (Vector3(p.x, 0.0f, p.z) - point).Magnitude() < 8.0f;
        },
        30 * 60);
    ASSERT_TRUE(arrived) << "the ship sailed to the point; it is at "
                         << ship->transform()->position().x << ", "
                         << ship->transform()->position().z;
    EXPECT_NEAR(ship->transform()->position().y, 0.0f, 1e-3f) << "held at sea level";

    Health* target = player->health();
    const float before = target->CurrentHealth();
    EnemyFireable* right = nullptr;
    for (const auto& g : ship->enemyFireables) {
        if (g->SlotType == ::SlotType::Right) right = g.Get();
    }
    ASSERT_NE(right, nullptr);
    const bool fired = engine.StepUntil([&] { return right->LastAttackTime() > 0.0f; }, 30 * 10);
    ASSERT_TRUE(fired) << "the player's ship in the right cone draws its broadside";
    EXPECT_EQ(right->curTarget.Get(), player->transform());
    EXPECT_TRUE(engine.StepUntil([&] { return target->CurrentHealth() < before; }, 30 * 10))
        << "the shots hit the player's hull";
}

}  // namespace
}  // namespace sail_and_fire_test
