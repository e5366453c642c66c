// The Wanderer's own tree in the test sea: it runs a ship at the player's ship and fires.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Time.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/ai/ships/ShipAttack.h"
#include "game/ai/tasks/AttackForward.h"
#include "game/ai/tasks/FollowWithTimer.h"
#include "game/ships/damage/Health.h"
#include "tests/game/ai/AiTestSupport.h"

namespace wanderer_tree_test {
namespace {

using engine::Vector3;

class WandererTreeTest : public aitest::SeaTest {};

TEST_F(WandererTreeTest, TreeIsWiredWithItsVariables) {
    // The player's ship is made before the Wanderer because the tree's Target is expected to hold
    // it.
    Player* player = PlayerShip({30, 0, -20});
    Enemy* ship = Wanderer({-20, 0, -150}, true);
    engine::bt::BehaviorTree* tree = ship->behaviorTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->ExternalBehavior(), nullptr) << "the template runs bt/Wanderer";
    for (const char* name : {"Target", "moveDistance", "stopDistance"})
        EXPECT_NE(tree->GetVariable(name), nullptr) << name;
    // std::get throws if the variable holds another type, so this also checks that Target is an
    // object reference.
    EXPECT_EQ(
        std::get<engine::Ref<engine::GameObject>>(tree->GetVariable("Target")->GetValue().storage())
            .Get(),
        player->gameObject());
    auto* follow = tree->FindTask<FollowWithTimer>();
    ASSERT_NE(follow, nullptr);
    // The task must share the tree's variable, not hold an equal copy, or a later change to the
    // tree's value would not reach it.
    EXPECT_TRUE(follow->moveDistance.SameVariable(
        engine::bt::SharedFloat::From(tree->GetVariable("moveDistance"))));
    EXPECT_TRUE(follow->stopDistance.SameVariable(
        engine::bt::SharedFloat::From(tree->GetVariable("stopDistance"))));
    ASSERT_NE(tree->FindTask<AttackForward>(), nullptr);
    EXPECT_TRUE(tree->FindTask<AttackForward>()->useTimer);
    EXPECT_NE(tree->FindTask<ShipAttack>(), nullptr);
}

// Far across the sea from a player's ship that does not move, the ship closes in to its
// broadside reach and its shots hit.
TEST_F(WandererTreeTest, BringsTheShipWithinRangeOfAStillPlayerAndFires) {
    Player* player = PlayerShip({170, 0, -20});
    ASSERT_NE(player, nullptr);
    Enemy* ship = Wanderer({-175, 0, -175}, true);
    ASSERT_NE(ship, nullptr);
    auto distance = [&] {
        return Vector3::Distance(ship->transform()->position(), player->transform()->position());
    };
    // The start is 345 units apart in x and 155 in z, about 378 in all, so the ship has a real
    // crossing to make.
    ASSERT_GT(distance(), 350.0f);
    constexpr float kBroadsideReach = 40.0f;  // the Wanderer's side cones
    ASSERT_TRUE(engine.StepUntil([&] { return distance() < kBroadsideReach; }, 30 * 120))
        << "the ship stayed " << distance() << " units away";

    Health* hull = player->health();
    // Health and time are taken on arrival, so that damage or salvos from the approach do not
    // count.
    const float before = hull->CurrentHealth();
    const float arrived = engine::Time::time();
    // The latest attack time among all the ship's guns, or 0 if it has none, which can never pass
    // as later than the arrival.
    auto lastSalvo = [&] {
        float t = 0.0f;
        for (const auto& g : ship->enemyFireables) t = std::max(t, g->LastAttackTime());
        return t;
    };
    EXPECT_TRUE(engine.StepUntil([&] { return lastSalvo() > arrived; }, 30 * 15))
        << "it fires once it has closed in";
    EXPECT_TRUE(engine.StepUntil([&] { return hull->CurrentHealth() < before; }, 30 * 15))
        << "its shots hit the player's hull";
    // Allows up to 60 units, since the ship keeps moving while it fights.
    EXPECT_LT(distance(), kBroadsideReach * 1.5f) << "and stays close";
}

}  // namespace
}  // namespace wanderer_tree_test
