// The reward kinds: what a gold reward pays at the player's level.
#include <gtest/gtest.h>

#include "game/economy/rewards/MoneyReward.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

class RewardKindsTest : public economy_test::EconomyTest {};

TEST_F(RewardKindsTest, AGoldRewardScalesWithTheLevelWithinItsBounds) {
    struct Case {
        int level, min, max, pays;
    };
    const Case cases[] = {
        {2, 50, 100, 50},
        {20, 50, 100, 100},
        {2, 0, 0, 30},  // no maximum: unclamped
        {20, 0, 0, 210},
    };
    for (const Case& c : cases) {
        account->SetLevel(c.level);
        MoneyReward reward;
        reward.AmountValue = 10;
        reward.UseXpMultiply = true;
        reward.Min = c.min;
        reward.Max = c.max;
        EXPECT_EQ(reward.GetAmount(), c.pays) << c.level << " " << c.max;
        const int before = account->HardCurrency();
        reward.ClaimReward({}, nullptr);
        EXPECT_EQ(account->HardCurrency(), before + c.pays);
    }
}

}  // namespace
