/*
 * Tests achievement records on their own, then the SocialStatsManager that keeps achievement and
 * leaderboard records in step with the games service. The fixture hands it the collections and
 * registers it; the sign-in event then starts a load, which registers records only if saved lists
 * exist, so most tests seed those lists before signing in. Later changes go through the manager to
 * the record and on to the scripted service. Service answers arrive only when Pump runs, so
 * service state is checked after pumping.
 */
#include <fstream>

#include "game/foundation/core/SerializeToString.h"
#include "tests/game/profile/social/SocialFixture.h"

namespace social_test::social_stats_test {
namespace {

using Type = AchievementProgressType;
using Cond = RuleCondition;

Achievement Make(const std::string& name, Type type, Cond condition, int goal, int current = 0,
                 bool constrained = false, const std::string& collection = "none") {
    Achievement a;
    a.Name = name;
    a.Collection = collection;
    a.ProgressType = type;
    a.Condition = condition;
    a.Goal = goal;
    a.SetCurrent(current);
    // Set after the starting count. A constrained Single record with SmallerOrEqual would
    // otherwise refuse to be raised to its start value.
    a.ConstraintValues = constrained;
    return a;
}

// Progress is a whole percent with the fraction cut off and no upper cap: 1 of 3 gives 33, 2 of 3
// gives 66 and 25 of 10 gives 250. Completion follows the condition and not the percent, so
// "equal_over" at 133 is open while "at_most" at 66 is complete.
TEST(AchievementRecord, ProgressAndCompletionOverGoals) {
    struct Case {
        Achievement record;
        int progress;
        float ratio;
        bool completed;
    };
    const std::vector<Case> cases = {
        // A goal of 0 is reached at once: no division by zero.
        {Make("step0", Type::Step, Cond::GreaterOrEqual, 0), 100, 1.0f, true},
        {Make("step0_counted", Type::Step, Cond::GreaterOrEqual, 0, 5), 100, 1.0f, true},
        {Make("single0", Type::Single, Cond::GreaterOrEqual, 0), 100, 1.0f, true},
        {Make("step_half", Type::Step, Cond::GreaterOrEqual, 10, 5), 50, 0.5f, false},
        {Make("step_reached", Type::Step, Cond::GreaterOrEqual, 10, 10), 100, 1.0f, true},
        {Make("step_past", Type::Step, Cond::GreaterOrEqual, 10, 25), 250, 2.5f, true},
        {Make("step_third", Type::Step, Cond::GreaterOrEqual, 3, 1), 33, 1.0f / 3.0f, false},
        {Make("equal_over", Type::Single, Cond::Equal, 3, 4), 133, 4.0f / 3.0f, false},
        {Make("equal_on", Type::Single, Cond::Equal, 3, 3), 100, 1.0f, true},
        {Make("at_most", Type::Single, Cond::SmallerOrEqual, 3, 2), 66, 2.0f / 3.0f, true},
    };
    // Works on a copy, because Validate stores its result in Completed as well as returning it.
    for (auto c : cases) {
        EXPECT_EQ(c.record.Progress(), c.progress) << c.record.Name;
        EXPECT_FLOAT_EQ(c.record.ProgressRatio(), c.ratio) << c.record.Name;
        EXPECT_EQ(c.record.Validate(), c.completed) << c.record.Name;
        EXPECT_EQ(c.record.Completed, c.completed) << c.record.Name;
    }
}

TEST(AchievementRecord, ConstrainedValuesOnlyMoveTowardTheCondition) {
    struct Case {
        Cond condition;
        bool constrained;
        int write;
        int expected;
    };
    // Every record starts at 5. Under GreaterOrEqual a constrained write of 3 is refused and 8 is
    // taken; under SmallerOrEqual 8 is refused and 2 is taken. Equal has no direction, so 9 goes
    // through.
    const std::vector<Case> cases = {
        {Cond::GreaterOrEqual, true, 3, 5},  {Cond::GreaterOrEqual, true, 8, 8},
        {Cond::GreaterOrEqual, false, 3, 3}, {Cond::SmallerOrEqual, true, 8, 5},
        {Cond::SmallerOrEqual, true, 2, 2},  {Cond::Equal, true, 9, 9},
    };
    for (const auto& c : cases) {
        auto a = Make("a", Type::Single, c.condition, 10, 5, c.constrained);
        a.SetCurrent(c.write);
        EXPECT_EQ(a.Current(), c.expected) << int(c.condition) << c.constrained << c.write;
        auto step = Make("s", Type::Step, c.condition, 10, 5, c.constrained);
        step.SetCurrent(c.write);
        // Step records take every one of these writes, constrained or not.
        EXPECT_EQ(step.Current(), c.write);
    }
    auto protectedRecord = Make("p", Type::Step, Cond::GreaterOrEqual, 10, 4);
    protectedRecord.Reset();
    // Reset leaves the count of this step record alone.
    EXPECT_EQ(protectedRecord.Current(), 4);
    // The copy does not carry the constraint flag over from its source.
    EXPECT_FALSE(
        Achievement::Copy(Make("c", Type::Single, Cond::Equal, 1, 1, true))->ConstraintValues);
}

// Gives each test a small id table, five achievements and two leaderboards, with the manager
// registered but nobody signed in yet.
class SocialStatsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        auto info = std::make_shared<SocialInfo>();
        for (const char* name : {"sink_10", "first_blood", "equal_three", "board_once",
                                 "cannon_used", "fastest", "most_sunk"}) {
            GlobalID id(name);
            // The base fixture runs as an Android build, so the service sees the "gp." ids listed
            // under 11.
            id.SocialPlatform = {{std::string("ios.") + name, 8}, {std::string("gp.") + name, 11}};
            info->GlobalIds.push_back(id);
        }
        SocialManager::Instance()->socialInfo = info;

        achievements_ = std::make_shared<AchievementsCollection>();
        // Tests rely on "sink_10" being element 0. It shares "destroyed_ship" with "first_blood",
        // so one collection change moves both.
        achievements_->Achievements = {
            Make("sink_10", Type::Step, Cond::GreaterOrEqual, 10, 0, false, "destroyed_ship"),
            Make("first_blood", Type::Single, Cond::GreaterOrEqual, 1, 0, false, "destroyed_ship"),
            Make("equal_three", Type::Single, Cond::Equal, 3),
            Make("board_once", Type::Single, Cond::GreaterOrEqual, 1, 0, true),
            Make("cannon_used", Type::Step, Cond::GreaterOrEqual, 20),
        };
        boards_ = std::make_shared<LeaderboardsCollection>();
        LeaderboardStat fastest;
        fastest.Name = "fastest";
        fastest.Order = LeaderboardOrder::LowerIsBetter;
        LeaderboardStat most;
        most.Name = "most_sunk";
        // "most_sunk" keeps the default order, under which the higher score wins.
        boards_->Leaderboards = {fastest, most};
        // The collections must be in place before a sign-in event starts a load.
        Mirror().SetCollections(achievements_, boards_);
        SocialStatsManager::Register();
    }

    static SocialStatsManager& Mirror() { return SocialStatsManager::Instance(); }
    // Gives null until a load has registered the record.
    std::shared_ptr<Achievement> Record(const std::string& name) {
        return Mirror().FindAchievement(name);
    }

    // What the games service holds for an achievement (percent; -1 when never reported).
    double ServicePercent(const std::string& id) {
        double percent = -1;
        games_->LoadAchievements([&](const std::vector<platform::playgames::Achievement>& list) {
            for (const auto& a : list)
                if (a.id == id) percent = a.percentCompleted;
        });
        // The callback writes to a local variable, so its answer has to arrive before this
        // function returns.
        Pump();
        return percent;
    }

    // A store that has seen one earlier save of the (empty) record lists, so a load registers.
    void SeedSavedLists(const std::string& achievements = "", const std::string& boards = "") {
        using S = Quorvale::Serialize::SerializeToString;
        // Even an empty list is stored as XML text. That differs from a key that was never
        // written, after which a load registers no records.
        SecurePlayerPrefs::SetString("AchievementStats",
                                     achievements.empty()
                                         ? S::XmlSerializeToString(std::vector<Achievement>())
                                         : achievements);
        SecurePlayerPrefs::SetString(
            "LeaderboardStats",
            boards.empty() ? S::XmlSerializeToString(std::vector<LeaderboardStat>()) : boards);
    }

    std::shared_ptr<AchievementsCollection> achievements_;
    std::shared_ptr<LeaderboardsCollection> boards_;
};

TEST_F(SocialStatsTest, UnregisteredOrSignedOutTheMirrorDoesNothing) {
    // Drops the registration made in SetUp. The collections are handed over again below, but
    // Register is left out on purpose.
    Reboot();  // a run that has not registered the mirror
    Mirror().SetCollections(achievements_, boards_);
    SeedSavedLists();
    SignIn();  // nobody registered the mirror
    Mirror().IncrementProgress("sink_10", 3);
    EXPECT_FALSE(Mirror().isInit());
    EXPECT_EQ(achievements_->Achievements[0].Current(), 0);
    EXPECT_FLOAT_EQ(Mirror().GetProgressRatio("sink_10"), 0.0f);
    EXPECT_EQ(Calls("playgames.ReportProgress"), 0);
}

// With nothing saved, the first load finishes but leaves no records; it only writes empty lists to
// the store. The second sign-in event finds those lists and registers the assets' records.
TEST_F(SocialStatsTest, AFirstLoadOnAFreshDeviceRegistersNothingUntilTheNextSignIn) {
    SignIn();
    EXPECT_TRUE(Mirror().isInit());
    EXPECT_EQ(Record("sink_10"), nullptr);
    Mirror().IncrementCollection("destroyed_ship", 1);
    Mirror().IncrementProgress("sink_10", 1);
    EXPECT_TRUE(Logged("<color=red> Achievement name sink_10 not found in Colection</color>"));
    EXPECT_EQ(
        SecurePlayerPrefs::GetString("AchievementStats", ""),
        Quorvale::Serialize::SerializeToString::XmlSerializeToString(std::vector<Achievement>()));
    SocialManager::OnAuthenticated.Invoke(true);
    Pump();
    ASSERT_NE(Record("sink_10"), nullptr);
    EXPECT_EQ(Record("sink_10").get(), &achievements_->Achievements[0]);  // the asset's own record
}

// Follows a goal of 10: a count of 4 reaches the service as 40 percent, the report for 6 fails,
// and the next load delivers 60.
TEST_F(SocialStatsTest, EachChangeIsReportedOnceAndAFailedReportIsSentAgainAtTheNextLoad) {
    SeedSavedLists();
    SignIn();
    // Later counts are measured from here, so the reports sent by the load itself do not matter.
    const int atLoad = Calls("playgames.ReportProgress");  // the load re-sends the step records
    Mirror().IncrementProgress("sink_10", 4);
    EXPECT_EQ(Calls("playgames.ReportProgress"), atLoad + 1);
    Pump();
    EXPECT_DOUBLE_EQ(ServicePercent("gp.sink_10"), 40.0);

    // Scripted before the change, because the report goes out inside IncrementProgress. The failed
    // attempt still counts as a call.
    script_->Push("playgames.ReportProgress", {.fail = true});
    Mirror().IncrementProgress("sink_10", 2);
    EXPECT_EQ(Calls("playgames.ReportProgress"), atLoad + 2);
    Pump();
    EXPECT_DOUBLE_EQ(ServicePercent("gp.sink_10"), 40.0);  // the service missed 60

    SocialManager::OnAuthenticated.Invoke(true);  // the next sign-in loads again
    Pump();
    // The local count survives the failed report; only the service was behind.
    EXPECT_EQ(Record("sink_10")->Current(), 6);
    EXPECT_DOUBLE_EQ(ServicePercent("gp.sink_10"), 60.0);
}

TEST_F(SocialStatsTest, CompletingAStepRecordForwardsAHundredAndWarnsInTheSameCall) {
    SeedSavedLists();
    SignIn();
    // 9 of 10 leaves the record one step short, so the next increment is the one that completes
    // it.
    Mirror().SetProgress("sink_10", 9);
    Mirror().IncrementProgress("sink_10", 1);
    EXPECT_TRUE(Record("sink_10")->Completed);
    EXPECT_TRUE(Logged("<color=green> Achievement sink_10 Already completed</color>"));
    Pump();
    EXPECT_DOUBLE_EQ(ServicePercent("gp.sink_10"), 100.0);
}

TEST_F(SocialStatsTest, SingleRecordsReportOnlyWhenComplete) {
    SeedSavedLists();
    SignIn();
    const int before = Calls("playgames.ReportProgress");
    // Unlocking does not force completion: the count stays 0 and nothing is sent.
    Mirror().UnlockAchievement("equal_three");  // counter 0, not complete
    EXPECT_EQ(Record("equal_three")->Current(), 0);
    // 4 is past the goal of 3, but the condition is Equal, so the record stays open. Going down by
    // one lands on 3, completes it and sends the single report.
    Mirror().SetProgress("equal_three", 4);
    EXPECT_FALSE(Record("equal_three")->Completed);
    EXPECT_EQ(Calls("playgames.ReportProgress"), before);
    Mirror().DecrementProgress("equal_three", 1);
    EXPECT_TRUE(Record("equal_three")->Completed);
    EXPECT_EQ(Calls("playgames.ReportProgress"), before + 1);

    Mirror().SetProgress("board_once", 5);
    Mirror().SetProgress("board_once", 3);  // constrained: stays 5
    // An increment obeys the constraint too: 5 - 2 = 3 is lower, so it is refused.
    Mirror().IncrementProgress("board_once", -2);
    EXPECT_EQ(Record("board_once")->Current(), 5);
}

TEST_F(SocialStatsTest, CollectionsChangeEveryMemberAndProgressSurvivesARestart) {
    SeedSavedLists();
    SignIn();
    Mirror().IncrementCollection("destroyed_ship", 3);
    EXPECT_EQ(Record("sink_10")->Current(), 3);
    EXPECT_EQ(Record("first_blood")->Current(), 3);
    EXPECT_TRUE(Record("first_blood")->Completed);
    // 3 of the goal of 10.
    EXPECT_FLOAT_EQ(Mirror().GetProgressRatio("sink_10"), 0.3f);

    SecurePlayerPrefs::Save();
    Reboot();
    SecurePlayerPrefs::Load(false);
    // Clears the counts in the shared asset records, so the 3 expected below can come only from
    // the saved store.
    for (auto& a : achievements_->Achievements) a.SetCurrent(0);
    Mirror().SetCollections(achievements_, boards_);
    SocialStatsManager::Register();
    SocialManager::OnAuthenticated.Invoke(true);
    Pump();
    EXPECT_EQ(Record("sink_10")->Current(), 3);
    EXPECT_TRUE(Record("first_blood")->Completed);
}

// The saved count is 4 and the goal 20. A service value of 50 percent gives 10, 10 percent gives
// 2, and 0 percent leaves the saved 4 in place.
TEST_F(SocialStatsTest, ALoadTakesTheServicesPercentOnlyWhenItIsAhead) {
    struct Case {
        double servicePercent;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{50, 10}, {10, 2}, {0, 4}}) {
        Reboot();
        auto collection = std::make_shared<AchievementsCollection>();
        collection->Achievements = {Make("sink_10", Type::Step, Cond::GreaterOrEqual, 20)};
        Mirror().SetCollections(collection, boards_);
        SocialStatsManager::Register();
        // The asset record starts at 0, so a result of 4 shows that the saved list was read.
        std::vector<Achievement> saved = {Make("sink_10", Type::Step, Cond::GreaterOrEqual, 20, 4)};
        SeedSavedLists(Quorvale::Serialize::SerializeToString::XmlSerializeToString(saved));
        std::filesystem::path file = dataDir_ / "playgames" / "achievements.json";
        std::filesystem::create_directories(file.parent_path());
        // Written before signing in, since the load asks the service for these values. "gp.other"
        // belongs to no local record, and the load has to get past it.
        std::ofstream(file)
            << "{\"gp.sink_10\": {\"percent\": " << c.servicePercent
            << ", \"completed\": false, \"date\": 0}, \"gp.other\": {\"percent\": 5}}";
        SignIn();
        EXPECT_EQ(Record("sink_10")->Current(), c.expected) << c.servicePercent;
    }
}

TEST_F(SocialStatsTest, ScoresKeepTheBestByOrderAndSendTheGivenOne) {
    SeedSavedLists();
    SignIn();
    Mirror().ReportScore("most_sunk", 12);
    Mirror().ReportScore("most_sunk", 7);
    // The 7 does not replace the better 12.
    EXPECT_EQ(Mirror().FindLeaderboard("most_sunk")->Score(), 12);
    // A lower-is-better board starts at 0, so it keeps 0 whatever comes.
    Mirror().ReportScore("fastest", 55);
    EXPECT_EQ(Mirror().FindLeaderboard("fastest")->Score(), 0);
    Mirror().ReportScore("unknown", 1);
    EXPECT_TRUE(Logged("<color=red> Leaderboard name unknown not found in Colection</color>"));
    Pump();
    std::int64_t sent = 0;
    // Asks the service for the player's own score: it was sent 55 although the local record still
    // holds 0.
    games_->LoadScores(
        "gp.fastest", platform::playgames::LeaderboardStart::TopScores, 1,
        platform::playgames::LeaderboardCollection::Public,
        platform::playgames::LeaderboardTimeSpan::AllTime,
        [&](const platform::playgames::LeaderboardScoreData& d) { sent = d.playerScore.value; });
    Pump();
    EXPECT_EQ(sent, 55);
    // The best score is already in the preferences, with no explicit Save call in this test.
    const std::string saved = SecurePlayerPrefs::GetString("LeaderboardStats", "");
    EXPECT_NE(saved.find("<Name>most_sunk</Name>"), std::string::npos);
    EXPECT_NE(saved.find("<Score>12</Score>"), std::string::npos);
}

TEST_F(SocialStatsTest, ALoadFetchesEachLeaderboardsScoreFromTheService) {
    SeedSavedLists();
    // Authenticates without raising the sign-in event, so the score of 30 is on the service before
    // the manager loads.
    Social::Active()->localUser()->Authenticate(std::function<void(bool)>());
    Pump();
    games_->ReportScore(30, "gp.most_sunk", nullptr);
    Pump();
    SocialManager::OnAuthenticated.Invoke(true);
    Pump();
    EXPECT_EQ(Mirror().FindLeaderboard("most_sunk")->Score(), 30);
    // No board may still be waiting for an answer, including "fastest", which has no score.
    EXPECT_TRUE(Mirror().PendingLeaderboards().empty());
}

}  // namespace
}  // namespace social_test::social_stats_test
