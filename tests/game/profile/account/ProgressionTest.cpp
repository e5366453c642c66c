/*
 * Pins down the arithmetic of progress: the experience curve, level-up gifts, the win and defeat
 * streak, the difficulty made from it, failed purchases and the advert rule. The profile reaches
 * the hub, analytics, quests, economy and shop through installed providers, and the tests replace
 * these with small recorders. A provider owns its recorder, so results are written through
 * references or pointers to counters that belong to the test. Most tables set the profile's fields
 * directly, make one call and compare the outcome.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/quests/api/IQuestLines.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace account_test::progression_test {
namespace {

using Quorvale::Saltreign::XP::XpManager;
using Quorvale::SocialPlatforms::PlayerStatsManager;
using Quorvale::SocialPlatforms::PlayerStatsUpdater;

// Counts the analytics level-up events.
class CountingLiveOps : public ILiveOps {
public:
    // The counter belongs to the caller and must outlive this object, which is handed over to the
    // provider.
    explicit CountingLiveOps(int& levelUps) : levelUps_(levelUps) {}
    void ReportLevelUp() override { ++levelUps_; }

private:
    int& levelUps_;
};

// Notes each shop page opened.
class RecordingShop : public IShop {
public:
    explicit RecordingShop(std::vector<std::pair<std::string, int>>& opened) : opened_(opened) {}
    void OpenShop(const std::string& menuId, int page) override {
        opened_.emplace_back(menuId, page);
    }

private:
    std::vector<std::pair<std::string, int>>& opened_;
};

TEST(XpManagerTest, TheCurveStepsUpEveryTenthLevel) {
    struct Row {
        int level, required, monster;
    };
    // From level 1 to 9 the requirement grows by 200 a level (600, 1400 at 5, 2200 at 9), then
    // jumps by 1200 to 3400 at level 10. Monster experience is a whole fraction cut down, not
    // rounded: 3400 / 7 is 485.7 and gives 485.
    const Row rows[] = {{0, 400, 133},   {1, 600, 200},   {5, 1400, 280},   {9, 2200, 314},
                        {10, 3400, 485}, {20, 8400, 763}, {50, 35400, 1539}};
    for (const auto& r : rows) {
        EXPECT_EQ(XpManager::GetXpRequiredForLevelUp(r.level), r.required) << r.level;
        EXPECT_EQ(XpManager::GetMonsterXP(r.level), r.monster) << r.level;
    }
}

// The hub header as the profile's level-up reaches it.
class HeaderHub : public IHub {
public:
    HeaderHub(std::vector<int>& levels, int& expUpdates) : levels_(levels), exp_(expUpdates) {}
    // The header receives the level as shown to the player, one above the stored level.
    void UpdateHeaderLevel(int shownLevel) override { levels_.push_back(shownLevel); }
    void UpdateHeaderExp() override { ++exp_; }

private:
    std::vector<int>& levels_;
    int& exp_;
};

class ExperienceTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // The recorders go in before any test body calls Profile(), so the profile never meets a
        // level-up without them.
        providers::Provider<IHub>::Install(std::make_unique<HeaderHub>(headerLevels, expUpdates));
        providers::Provider<ILiveOps>::Install(std::make_unique<CountingLiveOps>(levelUpReports));
        providers::Provider<IQuestLines>::Install(std::make_unique<CountingQuestLines>(this));
    }
    // Counts the story-quest checks a level-up asks for.
    struct CountingQuestLines : IQuestLines {
        explicit CountingQuestLines(ExperienceTest* test) : test(test) {}
        void CheckStoryQuest() override { ++test->storyChecks; }
        ExperienceTest* test;
    };
    int levelUpReports = 0;
    int storyChecks = 0;
    int expUpdates = 0;
    std::vector<int> headerLevels;
};

TEST_F(ExperienceTest, GainsLevelUpAlongTheCurve) {
    struct Row {
        int level, experience, amount;      // start (0-based level)
        int endLevel, endExperience, gems;  // gems added by the gain
        int wouldGain;                      // the prediction for the same amount
    };
    // Leaving stored level n costs the curve's entry for n + 1, so level 0 needs 600 and not 400.
    // The prediction counts a level only when the total exceeds the requirement. A gain that lands
    // exactly on one is therefore predicted one level short: from level 3, 1200 + 1400 + 1600
    // gives three levels but predicts two.
    const Row rows[] = {
        {0, 0, 599, 0, 599, 0, 0},
        {0, 0, 600, 1, 0, 0, 0},  // exactly the requirement: a level here, none predicted
        {0, 0, 601, 1, 1, 0, 1},
        {3, 0, 1200 + 1400 + 1600, 6, 0, 5, 2},  // shown 4 -> 7 passes shown level 5 once
        {8, 100, 2200 + 3400, 10, 100, 10, 2},   // shown 9 -> 11: the tenth level gives 10 gems
        {13, 0, 4600 + 4900, 15, 0, 15, 1},
    };
    for (const auto& r : rows) {
        Account* a = Profile();
        a->HardCurrencyProperty.SetHardSetProperty(0);
        // The profile is shared by all rows, so the gems are zeroed to make the later balance
        // equal to this gain's gift alone.
        a->IapCurrencyProperty.SetHardSetProperty(0);
        a->SetLevel(r.level);
        a->_experience.SetProperty(r.experience);
        EXPECT_EQ(a->WouldGainXLevelForXP(r.amount, true), r.wouldGain) << r.amount;
        levelUpReports = 0;
        expUpdates = 0;
        headerLevels.clear();
        int announced = 0;
        a->OnXpGain.Add(this, [&](int amount) { announced = amount; });
        a->GainExperience(r.amount);
        // The handler captures a variable of this loop round, so it must be removed before the
        // round ends.
        a->OnXpGain.RemoveAll(this);
        EXPECT_EQ(announced, r.amount);
        EXPECT_EQ(a->Level(), r.endLevel) << "from level " << r.level << " +" << r.amount;
        EXPECT_EQ(a->Experience(), r.endExperience) << r.amount;
        EXPECT_EQ(a->IAPCurrency(), r.gems) << r.amount;
        const bool leveled = r.endLevel > r.level;
        // However many levels one gain passes, it is reported once, and the header gets only the
        // final level.
        EXPECT_EQ(levelUpReports, leveled ? 1 : 0);
        EXPECT_EQ(headerLevels, leveled ? std::vector<int>{r.endLevel + 1} : std::vector<int>{});
        EXPECT_EQ(expUpdates, 1) << "the experience bar follows every gain";
    }
    // Five of the six rows level up. The statistic counts gains and not levels, which would add up
    // to 9.
    EXPECT_EQ(PlayerStatsManager::Instance().GetStat("leveled_up"), 5);
    EXPECT_EQ(storyChecks, 5);
    // The gem gift saved the profile.
    EXPECT_EQ(FileRecord()->IntValues.at("IAPCurrency"), 15);
}

TEST_F(ExperienceTest, FinalXpAppliesCrewAndPremium) {
    struct FullCrew : IEconomyRules {
        // The bonus is a fixed factor whatever is passed in, so the expected numbers below do not
        // depend on the crew.
        float CrewBonus(float) override { return 1.2f; }
    };
    providers::Provider<IEconomyRules>::Install(std::make_unique<FullCrew>());
    Account* a = Profile();
    EXPECT_EQ(a->FinalXp(101, true, false), 152);  // 151.5 rounded up
    EXPECT_EQ(a->FinalXp(101, false, false), 101);
    // The third argument applies the crew factor and the second a factor of 1.5. They multiply:
    // 100 * 1.5 * 1.2 is 180.
    EXPECT_EQ(a->FinalXp(100, false, true), 120);
    EXPECT_EQ(a->FinalXp(100, true, true), 180);
}

TEST_F(AccountTest, WinningRunsAreCappedAtTen) {
    Account* a = Profile();
    for (int i = 0; i < 10; ++i) a->AddVictory();
    EXPECT_EQ(a->WinDefeatStreak, 10);
    // Each victory adds the sum 1 + 2 + ... + n for the new streak n: 1, 3, 6 and so on up to 55,
    // together 220. The eleventh leaves the streak at 10 and adds 55 again.
    EXPECT_EQ(a->WinDefeatValue, 220);
    EXPECT_FLOAT_EQ(a->DynamicDifficulty(), 3.2f);
    a->AddVictory();
    EXPECT_EQ(a->WinDefeatStreak, 10);
    EXPECT_EQ(a->WinDefeatValue, 275);
    a->AddDefeat();
    // A defeat turns a winning run of 10 into half its length on the losing side, -5, and takes
    // off 1 + 2 + 3 + 4 + 5 = 15, so 275 becomes 260.
    EXPECT_EQ(a->WinDefeatStreak, -5);
    EXPECT_EQ(a->WinDefeatValue, 260);
}

TEST_F(AccountTest, TheStreakRulesFollowTheDifficultyBounds) {
    struct Row {
        bool hard;
        int streak, value;
        bool victory;
        int endStreak, endValue;
    };
    // Turning a run halves it and drops the fraction, so -5 becomes 2 and -3 becomes 1. Normal
    // difficulty is 1 + value / 100, which puts -40 at 0.6, just above the minimum of 0.5, and -60
    // below it. A defeat at the minimum may still move the streak, but the value stays.
    const Row rows[] = {
        {false, -5, 0, true, 2, 3},  // a losing run of 5 becomes a winning run of 2
        {false, -1, 0, true, 0, 0},
        {false, 1, 0, false, 0, 0},           // a winning run of 1 becomes 0
        {false, 3, 1900, true, 3, 1900},      // difficulty 20: a victory changes nothing
        {false, -3, 1900, true, 1, 1900},     // ...but a losing run still turns
        {false, -20, -40, false, -21, -271},  // above the minimum the run grows
        {false, -20, -60, false, -20, -60},   // at the minimum the run does not grow past 20
        {false, -4, -60, false, -5, -60},     // below 20 it grows whatever the difficulty
        {true, 0, -500, false, -1, -500},     // hard mode's minimum is 1.5
        {true, 9, 100000, true, 10, 100055},  // hard mode has no maximum
    };
    for (const auto& r : rows) {
        Account* a = Profile();
        a->HardMode = r.hard;
        a->WinDefeatStreak = r.streak;
        a->WinDefeatValue = r.value;
        if (r.victory) {
            a->AddVictory();
        } else {
            a->AddDefeat();
        }
        EXPECT_EQ(a->WinDefeatStreak, r.endStreak) << r.streak << " " << r.value;
        EXPECT_EQ(a->WinDefeatValue, r.endValue) << r.streak << " " << r.value;
    }
}

TEST_F(AccountTest, DifficultyIsClampedToTheModesBounds) {
    Account* a = Profile();
    a->WinDefeatValue = -10000;
    EXPECT_FLOAT_EQ(a->DynamicDifficulty(), 0.5f);
    a->HardMode = true;
    EXPECT_FLOAT_EQ(a->DynamicDifficulty(), 1.5f);
    a->WinDefeatValue = 10000;
    // Hard mode starts from 1.5, so a value of 10000 gives 1.5 + 100 with no upper limit. The
    // value itself is never cut: the same 10000 reads as 20 once normal mode is back.
    EXPECT_FLOAT_EQ(a->DynamicDifficulty(), 101.5f);
    a->HardMode = false;
    EXPECT_FLOAT_EQ(a->DynamicDifficulty(), 20.0f);
}

TEST_F(AccountTest, APurchaseThatCannotBePaidOpensTheShopPage) {
    std::vector<std::pair<std::string, int>> opened;
    providers::Provider<IShop>::Install(std::make_unique<RecordingShop>(opened));
    Account* a = Profile();
    EXPECT_FALSE(a->PurchaseItem(10, CurrencyType::HardCurrency));
    EXPECT_FALSE(a->PurchaseItem(10, CurrencyType::IAPCurrency));
    EXPECT_FALSE(a->PurchaseItem(1, CurrencyType::SoftCurrency));
    // Three purchases fail but only two pages open: gold leads to page 2, gems to page 1, and soft
    // currency to none.
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::string, int>>{{"Global/IAP", 2}, {"Global/IAP", 1}}));
    // A refused purchase takes nothing, so the 5 starting gems remain.
    EXPECT_EQ(a->IAPCurrency(), 5);
}

TEST_F(AccountTest, AdvertsWaitForThePlayTimeOrAPurchase) {
    auto& stats = PlayerStatsManager::Instance();
    // The limit itself still counts as waiting: adverts may start only above 36000.
    stats.SetStats(PlayerStatsUpdater::Game_Time, 36000);
    Account* a = Profile();
    EXPECT_TRUE(a->NoAds());
    stats.SetStats(PlayerStatsUpdater::Game_Time, 36001);
    EXPECT_TRUE(a->NoAds());  // cached for the run
    // Setting the purchase flag, even to false, drops the cached answer, so the next call sees the
    // longer play time.
    a->SetMadePurchase(false);
    EXPECT_FALSE(a->NoAds());
    a->SetMadePurchase(true);
    EXPECT_TRUE(a->NoAds());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Account::MadePurchaseKey, 0), 1);
}

}  // namespace
}  // namespace account_test::progression_test
