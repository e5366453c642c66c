/*
 * Checks two links between the player profile and the stats counters: a gain that raises the level
 * is counted, and enough recorded play time makes NoAds() false.
 */
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace profile_hooks_test {
namespace {

using Quorvale::SocialPlatforms::PlayerStatsManager;

class ProfileHooksTest : public account_test::AccountTest {};

TEST_F(ProfileHooksTest, LevelGainsAreCountedOncePerGain) {
    // 599 points fall one short of the next level, so the counter stays at 0 until the single
    // point below completes 600.
    Profile()->GainExperience(599);
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 0);
    Profile()->GainExperience(1);
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 1);
    Profile()->GainExperience(1200 + 1400 + 1600);  // three levels in one gain
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 2);
}

TEST_F(ProfileHooksTest, TheAdvertCooldownEndsWithEnoughPlayTime) {
    // Writes the play time counter directly, so no frames have to run.
    PlayerStatsManager::Instance().SetStats(
        Quorvale::SocialPlatforms::PlayerStatsUpdater::Game_Time, 40000);
    EXPECT_FALSE(Profile()->NoAds());
}

}  // namespace
}  // namespace profile_hooks_test
