// The daily login track on a fake trusted clock: drawing, unlocking once a day, completing a
// batch, amounts, repair on load, the saved text, collecting (marked in the write that pays it)
// and the screen's milestone card and count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/daily/DailyRewardsData.h"
#include "game/economy/daily/DailyRewardsScroll.h"
#include "game/economy/daily/DailyRewardsUI.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/RewardsFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace daily_rewards_test {
namespace {

using namespace Quorvale::DailyReward;

// A tick is 100 ns, so an hour is 3600 × 10,000,000 ticks; adding multiples of this to the
// fixture's time moves the clock.
constexpr std::int64_t kHour = 36'000'000'000LL;  // ticks

// With the default type the amount follows the record's MaxReward flag: Min while it is false, Max
// once it is true. Random draws between the two instead.
std::shared_ptr<MoneyReward> Gold(const std::string& id, int min, int max,
                                  RewardType type = RewardType::SecondTimeToMax) {
    auto gold = std::make_shared<MoneyReward>();
    gold->_id = id;
    gold->RewardType = type;
    gold->AmountMinMax = {min, max};
    return gold;
}

class DailyRewardsTest : public economy_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The lambda reads `now` afresh on each call, so a test moves the trusted clock simply by
        // adding to the field.
        TimedRewardClock::Set([this] { return engine::DateTime(now, engine::DateTimeKind::Utc); });
        data = std::make_shared<DailyRewardsData>();
        Rewards(6);
        screen = engine::GameObject::Create("DailyRewards")->AddComponent<DailyRewardsUI>();
        screen->DailyRewardsData = data;
    }
    void TearDown() override { RewardsTest::TearDown(); }

    // A premium list of `count` gold rewards "g0".."g<count-1>", paying 10 × (position + 1)
    // as Min and 1000 as Max.
    void Rewards(int count) {
        // The list is refilled inside the shared data object, so a screen that already holds
        // `data` sees the new rewards without being assigned again. For example g2 gets Min 30.
        data->PremiumRewards.clear();
        for (int i = 0; i < count; ++i)
            data->PremiumRewards.push_back(Gold("g" + std::to_string(i), 10 * (i + 1), 1000));
    }

    // Gives the screen's live record, not a copy: a state set through it is what the next check
    // sees, but it reaches the saved text only when the screen saves.
    RewardsDayTimeSaveData& Track() { return *screen->saveData()->PremiumReward; }
    std::vector<RewardState> States() {
        std::vector<RewardState> states;
        for (const auto& e : Track().GenerateRewards) states.push_back(e.State);
        return states;
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& e : Track().GenerateRewards) ids.push_back(e.id);
        return ids;
    }
    // Completes the batch by hand, with no payment and no save, so the next check finds nothing
    // left to collect and draws a new batch.
    void CollectAll() {
        for (auto& e : Track().GenerateRewards) e.State = RewardState::Collected;
    }
    // An absent key reads as empty text, which lets a test delete the key and then prove that
    // nothing was written.
    std::string Saved() { return SecurePlayerPrefs::GetString("DailyRewardsSaveData", ""); }

    std::int64_t now = engine::DateTime(2026, 3, 1, 10, 0, 0).Ticks();
    std::shared_ptr<DailyRewardsData> data;
    DailyRewardsUI* screen = nullptr;
};

// Short names keep the expected rows readable. In the saved text these states appear as 1, 2 and
// 3.
constexpr RewardState L = RewardState::Locked, U = RewardState::UnLocked,
                      C = RewardState::Collected;

TEST_F(DailyRewardsTest, OneUnlockADayOnTheTrustedClock) {
    // The first check draws the batch, unlocks its first entry and saves.
    EXPECT_TRUE(screen->CheckRewardsState());
    EXPECT_EQ(States(), (std::vector<RewardState>{U, L, L, L, L, L}));
    // Despite its name, the field holds the time from which the next unlock is allowed, a day
    // after this one.
    EXPECT_EQ(Track().LastUnlockTime, now + 24 * kHour);
    EXPECT_NE(Saved().find("\"State\":2"), std::string::npos);

    // Within 24 hours nothing changes and nothing is saved.
    SecurePlayerPrefs::DeleteKey("DailyRewardsSaveData");
    // One hour short of the stored time, so the second entry must stay locked.
    now += 23 * kHour;
    EXPECT_TRUE(screen->CheckRewardsState()) << "the first entry still waits";
    // The result tells whether an entry waits to be collected, not whether something changed: with
    // g0 collected and the rest locked it turns false.
    Track().GenerateRewards[0].State = C;
    EXPECT_FALSE(screen->CheckRewardsState()) << "collected, then only locked ones";
    // The key was deleted after the first save, so empty text proves that neither of the two
    // checks wrote.
    EXPECT_EQ(Saved(), "");

    // 30 hours after the last unlock exactly one more entry unlocks.
    now += 30 * kHour;
    // The clock now stands 23 + 30 = 53 hours after the first unlock, past two full days, yet a
    // single entry opens: missed days are not made up.
    EXPECT_TRUE(screen->CheckRewardsState());
    EXPECT_EQ(States(), (std::vector<RewardState>{C, U, L, L, L, L}));
}

TEST_F(DailyRewardsTest, ACompletedBatchDrawsTheNextFromTheFollowingPositions) {
    // One reward list length with what must follow it: the MaxReward flag after the first batch,
    // and the ids of the second and third batches of six.
    struct Case {
        int list;
        bool maxReward;
        std::vector<std::string> second, third;
    };
    // A batch starts at Day modulo the list length and wraps at the end. With 10 rewards the
    // second starts at 6 and runs g6 to g9, then g0 and g1; the third starts at 12 % 10 = 2. With
    // 6 rewards both start at 0 again.
    const Case cases[] = {
        {6, false, {"g0", "g1", "g2", "g3", "g4", "g5"}, {"g0", "g1", "g2", "g3", "g4", "g5"}},
        {10, true, {"g6", "g7", "g8", "g9", "g0", "g1"}, {"g2", "g3", "g4", "g5", "g6", "g7"}},
        {12, true, {"g6", "g7", "g8", "g9", "g10", "g11"}, {"g0", "g1", "g2", "g3", "g4", "g5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Without the saved text and with a new screen, each case starts from an empty record
        // instead of the batch that the previous case left.
        SecurePlayerPrefs::DeleteKey("DailyRewardsSaveData");
        Rewards(c.list);
        screen = engine::GameObject::Create("Screen")->AddComponent<DailyRewardsUI>();
        screen->DailyRewardsData = data;
        ASSERT_TRUE(screen->CheckRewardsState());
        EXPECT_EQ(Track().GenerateRewards[0].ItemAmount, 10) << "Min before any batch completed";
        CollectAll();
        // The first unlock allowed the next one only after 24 hours, so the new batch is drawn now
        // but stays locked; the check returns false while ShowNewRewardsFx reports the draw.
        now += kHour;  // within the day: the new batch's first entry waits
        EXPECT_FALSE(screen->CheckRewardsState());
        EXPECT_TRUE(screen->ShowNewRewardsFx());
        // Day grows by a whole batch when one is completed, not with each unlock.
        EXPECT_EQ(Track().Day, 6);
        EXPECT_EQ(Track().MaxReward, c.maxReward);
        EXPECT_EQ(Ids(), c.second);
        EXPECT_EQ(States(), (std::vector<RewardState>{L, L, L, L, L, L}));
        // With the flag set, g6 pays its Max of 1000 instead of its Min of 70; with a list of six
        // the flag stays false and g0 pays 10 again.
        EXPECT_EQ(Track().GenerateRewards[0].ItemAmount, c.maxReward ? 1000 : 10);
        // Drawing a batch restarts the wait even though nothing was unlocked: the first check set
        // its start + 24 hours, this one an hour later sets its start + 25.
        EXPECT_EQ(Track().LastUnlockTime, now + 24 * kHour) << "the next unlock a day after";
        CollectAll();
        // 25 hours pass the restarted wait by one, so a single check both draws the third batch
        // and unlocks its first entry.
        now += 25 * kHour;
        EXPECT_TRUE(screen->CheckRewardsState()) << "a day later the third batch opens at once";
        EXPECT_EQ(Track().Day, 12);
        EXPECT_EQ(Ids(), c.third);
        EXPECT_EQ(States()[0], U);
    }
}

TEST_F(DailyRewardsTest, ARandomAmountNeverReachesItsMax) {
    auto gold = Gold("r", 10, 20, RewardType::Random);
    RewardsDayTimeSaveData record;
    bool sawMin = false;
    // Ten values are possible, 10 to 19. If they are evenly likely, 400 draws miss the lowest with
    // a chance of 0.9 to the 400th, which is practically nil.
    for (int i = 0; i < 400; ++i) {
        const int amount = gold->GenerateRewards(record).ItemAmount;
        ASSERT_GE(amount, 10);
        ASSERT_LT(amount, 20);
        sawMin = sawMin || amount == 10;
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds leave no value below Max, and the amount is then the bound itself.
    EXPECT_EQ(Gold("e", 7, 7, RewardType::Random)->GenerateRewards(record).ItemAmount, 7);
}

TEST_F(DailyRewardsTest, TheSavedTextAndItsRepairOnLoad) {
    ASSERT_TRUE(screen->CheckRewardsState());
    // The whole text is compared, so a renamed field, another field order or a renumbered state
    // fails here. The normal track is written too, although it is empty.
    EXPECT_EQ(Saved(),
              "{\"NormalReward\":{\"GenerateRewards\":[],\"MaxReward\":false,\"Day\":0,"
              "\"LastUnlockTime\":0},\"PremiumReward\":{\"GenerateRewards\":["
              "{\"id\":\"g0\",\"ItemAmount\":10,\"State\":2},"
              "{\"id\":\"g1\",\"ItemAmount\":20,\"State\":1},"
              "{\"id\":\"g2\",\"ItemAmount\":30,\"State\":1},"
              "{\"id\":\"g3\",\"ItemAmount\":40,\"State\":1},"
              "{\"id\":\"g4\",\"ItemAmount\":50,\"State\":1},"
              "{\"id\":\"g5\",\"ItemAmount\":60,\"State\":1}],\"MaxReward\":false,\"Day\":0,"
              "\"LastUnlockTime\":" +
                  std::to_string(now + 24 * kHour) + "}}");

    // A reward that left the asset is redrawn in place from the reward at its position.
    data->PremiumRewards[0] = Gold("new0", 5, 5);
    // g0 is no longer in the list, so entry 0 takes the id and amount of the reward now at
    // position 0. Its state stays, so the player keeps the unlocked day, and g1, still listed, is
    // left alone.
    auto record = data->Load();
    ASSERT_EQ(record->PremiumReward->GenerateRewards.size(), 6u);
    EXPECT_EQ(record->PremiumReward->GenerateRewards[0].id, "new0");
    EXPECT_EQ(record->PremiumReward->GenerateRewards[0].ItemAmount, 5);
    EXPECT_EQ(record->PremiumReward->GenerateRewards[0].State, U) << "its state is kept";
    EXPECT_EQ(record->PremiumReward->GenerateRewards[1].id, "g1");

    // Unreadable text gives a new empty record.
    SecurePlayerPrefs::SetString("DailyRewardsSaveData", "{not json");
    record = data->Load();
    // The track object exists even after a failed read, which Track() relies on when it
    // dereferences it.
    ASSERT_TRUE(record->PremiumReward);
    EXPECT_TRUE(record->PremiumReward->GenerateRewards.empty());
}

TEST_F(DailyRewardsTest, ATrackThatCannotRunShowsAndUnlocksNothing) {
    struct Case {
        int rewards, milestone;
    };
    // An empty list stops the track whatever the milestone, and a milestone of 1 or 0 stops it
    // even with a full list.
    for (const Case c : {Case{0, 5}, Case{6, 1}, Case{6, 0}}) {
        Rewards(c.rewards);
        data->PremiumMilestone = c.milestone;
        EXPECT_FALSE(screen->CheckRewardsState()) << c.rewards << " " << c.milestone;
        // Called directly as well, because drawing the screen could otherwise create a batch that
        // the check had refused.
        screen->UpdateUI();
        EXPECT_TRUE(screen->Cards().empty());
    }
}

TEST_F(DailyRewardsTest, ACollectionIsMarkedInTheWriteThatPaysIt) {
    auto analytics = std::make_shared<testsupport::AnalyticsRecorder>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    // No check ran before this: the update itself draws the batch, unlocks g0 and builds one card
    // for each of the six entries.
    screen->UpdateUI();
    ASSERT_EQ(screen->Cards().size(), 6u);
    const int gold = account->HardCurrency();
    EXPECT_FALSE(screen->CollectReward(screen->Cards()[1], {})) << "a locked day";
    ASSERT_TRUE(screen->CollectReward(screen->Cards()[0], {}));
    // The first call has returned true but not yet paid, so g0 is still unlocked; the refusal
    // comes from the claim in progress, which is what stops a double tap from paying twice.
    EXPECT_FALSE(screen->CollectReward(screen->Cards()[0], {})) << "one claim at a time";
    // The search includes the id and amount, so a 3 in another entry cannot match.
    EXPECT_EQ(Saved().find("{\"id\":\"g0\",\"ItemAmount\":10,\"State\":3}"), std::string::npos)
        << "nothing is marked before it pays";
    EXPECT_EQ(account->HardCurrency(), gold);
    Frames(0.7f);
    // State, saved text and balance are checked together after 0.7 s: the mark and the 10 gold,
    // g0's Min, must have arrived by the same moment.
    EXPECT_EQ(Track().GenerateRewards[0].State, C);
    EXPECT_NE(Saved().find("{\"id\":\"g0\",\"ItemAmount\":10,\"State\":3}"), std::string::npos);
    EXPECT_EQ(account->HardCurrency(), gold + 10);
    // Payment does not end the claim; it is still held here and is released within the next 1.1 s.
    EXPECT_TRUE(screen->IsCollectingReward());
    Frames(1.1f);
    EXPECT_FALSE(screen->IsCollectingReward());
    // No claim is running any more, so this refusal rests on the Collected state alone.
    EXPECT_FALSE(screen->CollectReward(screen->Cards()[0], {})) << "collected";
    // One event for the one claim that paid; the three refused calls report nothing.
    EXPECT_EQ(analytics->events.size(), 1u);
    // rfind with position 0 is a prefix test. The day in the name counts from 1, so entry 0 is
    // Day_1.
    EXPECT_EQ(analytics->events.at(0).rfind("DailyLogin_Day_1_ItemName_", 0), 0u)
        << analytics->events.at(0);
}

TEST_F(DailyRewardsTest, AChestDayEndsThroughTheTreasureRoomGateway) {
    auto chest = std::make_shared<TreasureChestReward>();
    chest->_id = "c";
    chest->TreasureName = "Rare";
    chest->AmountMinMax = {1, 1};
    // The chest must be in the list before the first update, since that update draws the batch
    // from it.
    data->PremiumRewards[0] = chest;
    screen->UpdateUI();
    ASSERT_EQ(screen->Cards()[0]->Reward, chest);
    EXPECT_EQ(chest->GetItemAmount(*screen->Cards()[0]->SaveData), "x1");
    // This Cards() is the fixture's count, unlike screen->Cards(), which holds the screen's day
    // cards.
    const int before = Cards();
    ASSERT_TRUE(screen->CollectReward(screen->Cards()[0], {}));
    Frames(0.7f);
    EXPECT_GT(Cards(), before) << "the chest was opened and its contents granted";
    EXPECT_TRUE(screen->IsCollectingReward());
    Frames(1.3f);
    EXPECT_FALSE(screen->IsCollectingReward()) << "the gateway called back";
}

TEST_F(DailyRewardsTest, TheMilestoneCardAndTheDaysToGo) {
    // Other tests here update the screen without setting the final card or the countdown, so both
    // are optional to the update.
    auto* final = engine::GameObject::Create("Final")->AddComponent<DailyRewardsScrollItem>();
    screen->FinalCollectButton = final;
    auto* countObject = engine::GameObject::Create("Count");
    screen->DaysCountDownObject = countObject;
    screen->DaysCountDown = countObject->AddComponent<engine::Text>();
    // `available` counts the days reached, the last of them still uncollected; `finalPosition` is
    // an index from 0.
    struct Case {
        int milestone, available, finalPosition;
        int count;  // days to go; hidden at 0 and below
    };
    // The count is finalPosition + 1 - available: milestone 5 with one day reached gives 5 + 1 - 1
    // = 5. Milestone 3 stays on its card until day 4 is reached, count 0; with five days reached
    // the card moves on to the last position, 5, count 1.
    const Case cases[] = {
        {5, 1, 5, 5}, {5, 5, 5, 1}, {5, 6, 5, 0}, {3, 1, 3, 3}, {3, 4, 3, 0}, {3, 5, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.milestone) + " " + std::to_string(c.available));
        RewardsDayTimeSaveData record;
        record.GenerateRewards = DailyRewardsData::GenerateRewards(data->PremiumRewards, record, 6);
        // With available 4, entries 0 to 2 become Collected, entry 3 UnLocked, and the other two
        // stay as drawn.
        for (int i = 0; i < c.available; ++i)
            record.GenerateRewards[static_cast<std::size_t>(i)].State = i + 1 < c.available ? C : U;
        // This overload takes list, record and milestone directly, so the prepared states are
        // shown without going through the clock or the saved text.
        screen->UpdateUI(data->PremiumRewards, record, c.milestone);
        ASSERT_TRUE(final->Data());
        EXPECT_EQ(final->Data()->Position, c.finalPosition);
        EXPECT_EQ(final->Data(), screen->Cards()[static_cast<std::size_t>(c.finalPosition)])
            << "the same data as the row's card";
        EXPECT_EQ(countObject->activeSelf(), c.count > 0);
        const char* key = c.count == 1 ? "Daily Rewards/DayToGo" : "Daily Rewards/DaysToGo";
        if (c.count > 0) {
            EXPECT_EQ(
                screen->DaysCountDown->text(),
                std::to_string(c.count) + " " + engine::LocalizationManager::GetTranslation(key));
        }
    }
}

// The stand-alone collect button runs its action only while collectable, and a disabled
// button applies its next state afresh.
TEST_F(DailyRewardsTest, TheCollectButtonActsOnlyWhileCollectable) {
    using Quorvale::DailyReward::DailyRewardCollectButton;
    engine::GameObject* go = engine::GameObject::Create("Collect");
    // The parts are attached while the object is inactive and it is activated last, so the button
    // is first enabled with its press target, claim mark and action already set.
    go->SetActive(false);
    auto* press = go->AddComponent<Quorvale::UI::UIButton>();
    auto* button = go->AddComponent<DailyRewardCollectButton>();
    button->Buttons.emplace_back(press);
    engine::GameObject* mark = engine::GameObject::Create("Claim", go->transform());
    button->ClaimButton = mark;
    int runs = 0;
    button->OnClick = [&runs] { ++runs; };
    go->SetActive(true);
    struct Case {
        RewardState state;
        int runs;
    };
    for (const Case& c : {Case{RewardState::Locked, 0}, Case{RewardState::Collected, 0},
                          Case{RewardState::UnLocked, 1}}) {
        runs = 0;
        button->Setstate(c.state);
        EXPECT_EQ(mark->activeSelf(), c.state == RewardState::UnLocked);
        // The press is sent in each state, so it is the button's own check of its state that must
        // hold the action back.
        press->onClick.Invoke();
        EXPECT_EQ(runs, c.runs) << static_cast<int>(c.state);
    }
    go->SetActive(false);
    // Disabling clears the state to None. UnLocked was the last state set, so without this the
    // same value set again could not count as a change.
    EXPECT_EQ(button->CurrentState(), RewardState::None);
    go->SetActive(true);
    button->Setstate(RewardState::UnLocked);
    runs = 0;
    press->onClick.Invoke();
    // Exactly one run also shows that enabling again did not leave two listeners on the press
    // button.
    EXPECT_EQ(runs, 1) << "listening again once enabled";
}

}  // namespace
}  // namespace daily_rewards_test
