// The older daily reward: one advance per calendar day (dates compared across years), the
// restarts after an absence and after the last day, the card states, the card tap's checks and
// an unreadable saved date.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/daily/DailyRewardService.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using namespace Quorvale::GamerServices::DailyReward;

class OlderDailyRewardTest : public economy_test::EconomyTest {
protected:
    // One start of the set at local time `now`.
    int Start(engine::DateTime now, int days = 7, bool absence = true, bool afterMax = true) {
        model = DailyRewardModel();
        DailyRewardController controller;
        controller.model = &model;
        controller.service = &service;
        controller.Clock = [now] { return now; };
        controller.Init(days, absence, afterMax);
        model.Init();
        return model.CurrentDay;
    }
    static engine::DateTime DayOfYear(int year, int day) {
        return engine::DateTime(year, 1, 1, 9, 0, 0).AddDays(day - 1);
    }

    DailyRewardModel model;
    DailyRewardService service;
};

TEST_F(OlderDailyRewardTest, OneAdvanceADayAndTheRestarts) {
    EXPECT_EQ(Start(DayOfYear(2026, 100)), 1) << "the first start rewards at once";
    EXPECT_EQ(Start(DayOfYear(2026, 100).AddHours(5)), 1) << "the same day advances once";
    EXPECT_EQ(Start(DayOfYear(2026, 101)), 2);
    EXPECT_EQ(Start(DayOfYear(2026, 103)), 0) << "two days away: the cycle restarts";
    EXPECT_EQ(service.LoadCurrentDay(), 0);

    struct Case {
        engine::DateTime last, now;
        int day;
    };
    const Case cases[] = {
        {DayOfYear(2026, 100), DayOfYear(2026, 101), 3},
        {DayOfYear(2026, 100), DayOfYear(2026, 102), 0},
        {engine::DateTime(2026, 12, 31, 22, 0, 0), engine::DateTime(2027, 1, 1, 8, 0, 0), 3},
    };
    for (const Case& c : cases) {
        service.SaveCurrentDay(2);
        service.SaveLastRewardedDay(c.last);
        EXPECT_EQ(Start(c.now), c.day) << DailyRewardService::FormatDate(c.now);
    }

    // The seventh advance restarts and saves day 0; the number of days and settings stay.
    service.SaveCurrentDay(6);
    service.SaveLastRewardedDay(DayOfYear(2026, 200));
    EXPECT_EQ(Start(DayOfYear(2026, 201)), 0);
    EXPECT_EQ(service.LoadCurrentDay(), 0);
    EXPECT_EQ(model.MaxDays, 7);
    EXPECT_TRUE(model.ResetAfterAbscence);
    EXPECT_TRUE(model.ResetAfterMaxDays);
}

TEST_F(OlderDailyRewardTest, TheSavedDateAndAnUnreadableOne) {
    service.SaveLastRewardedDay(engine::DateTime(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX),
              "04/03/2026 05:06:07");
    EXPECT_EQ(service.LoadLastRewardedDay(), engine::DateTime(2026, 3, 4, 5, 6, 7));
    for (const char* bad : {"yesterday", "31/02/2026 10:00:00", "04/03/2026 25:00:00"}) {
        engine::PlayerPrefs::SetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX, bad);
        EXPECT_EQ(service.LoadLastRewardedDay(), engine::DateTime::MinValue()) << bad;
    }
    // A day reached but never rewarded by a readable time does not advance.
    service.SaveCurrentDay(2);
    EXPECT_EQ(Start(DayOfYear(2026, 50)), 2);
}

TEST_F(OlderDailyRewardTest, CardsShowAndPayOnlyReachedDaysOnce) {
    model.MaxDays = 7;
    model.CurrentDay = 3;
    model.ClaimReward(0);
    DailyRewardUI view;
    view.model = &model;
    view.Rewards = std::vector<RewardModel>(7);
    for (auto& r : view.Rewards) {
        r.RewardType = RewardType::Gold;
        r.Amount = 100;
    }
    const std::vector<RewardState> expected = {
        RewardState::Unlocked, RewardState::Current, RewardState::Current, RewardState::Locked,
        RewardState::Locked,   RewardState::Locked,  RewardState::Locked};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view.CardState(i), expected[static_cast<std::size_t>(i)]);

    const int gold = account->HardCurrency();
    EXPECT_FALSE(view.OnClick(0)) << "collected";
    EXPECT_FALSE(view.OnClick(3)) << "not reached";
    EXPECT_FALSE(view.OnClick(9)) << "no such card";
    EXPECT_TRUE(view.OnClick(1));
    EXPECT_FALSE(view.OnClick(1)) << "once";
    EXPECT_EQ(account->HardCurrency(), gold + 100);
    EXPECT_EQ(view.CardState(1), RewardState::Unlocked);

    // A ship day goes through the shipyard's hand-over.
    std::vector<std::string> ships;
    DailyRewardUI::GiveShip = [&ships](const std::string& id) { ships.push_back(id); };
    view.Rewards[2].RewardType = RewardType::Ship1;
    view.Rewards[2].ShipName = "Brig";
    EXPECT_TRUE(view.OnClick(2));
    EXPECT_EQ(ships, std::vector<std::string>{"Brig"});

    // The claim flags are saved and read back.
    DailyRewardModel again;
    again.MaxDays = 7;
    again.Init();
    EXPECT_TRUE(again.RewardClaimed(0));
    EXPECT_TRUE(again.RewardClaimed(2));
    EXPECT_FALSE(again.RewardClaimed(3));
}

}  // namespace
