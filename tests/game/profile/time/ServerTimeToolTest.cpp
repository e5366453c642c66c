/*
 * Checks an event timer and a detector of passed days. The timer turns frame times into second,
 * minute and hour events. The detector compares the device clock with the saved Local_Time, needs
 * network time to confirm that a day or more has passed, and publishes its results through
 * TimeEvents, where the fixture collects them. It checks on its first frame, so a test writes the
 * saved time and sets both clocks before it creates the detector.
 */
#include "game/profile/time/ServerTimeTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/profile/time/InternalTimer.h"
#include "game/profile/time/TimeEvents.h"
#include "tests/game/profile/save/SaveFixture.h"
#include "tests/game/profile/time/ScriptedNetworkTime.h"

namespace time_test::server_time_tool_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Quorvale::TimeTools::HourCheckResult;
using Quorvale::TimeTools::InternalTimer;
using Quorvale::TimeTools::ServerTimeTool;
using Quorvale::TimeTools::TimeEvents;

// ---- the timer ----

TEST(InternalTimerTest, SixtyOneMinutesRaiseSixtyOneMinuteEventsAndOneHourEvent) {
    InternalTimer timer;
    std::vector<int> minutes, hours;
    int seconds = 0;
    timer.OnSecondsPassed.Add([&](int) { ++seconds; });
    timer.OnMinutesPassed.Add([&](int m) { minutes.push_back(m); });
    timer.OnHourPassed.Add([&](int h) { hours.push_back(h); });
    // Not enabled yet, so this second must not count; otherwise the total at the end would be
    // 3661.
    timer.UpdateTimer(1.0f);
    EXPECT_EQ(seconds, 0);  // disabled
    timer.SetEnabled(true);
    // 61 * 60 * 4 frames of a quarter second make 3660 seconds. 0.25 is exact in binary, so the
    // sum carries no rounding error that could shift an event.
    for (int frame = 0; frame < 61 * 60 * 4; ++frame) timer.UpdateTimer(0.25f);
    EXPECT_EQ(minutes.size(), 61u);
    // The minute passed to the listener runs from 1 to 60 and starts over after the hour: the 60th
    // event says 60, the 61st says 1.
    EXPECT_EQ(minutes[59], 60);
    EXPECT_EQ(minutes[60], 1);
    EXPECT_EQ(hours, std::vector<int>{1});
    EXPECT_FLOAT_EQ(timer.TimeElapsedInSeconds(), 3660.0f);
}

TEST(InternalTimerTest, LongFramesAreCaughtUpWithoutExtraSecondEvents) {
    InternalTimer timer;
    std::vector<int> seconds;
    int minuteEvents = 0;
    timer.OnSecondsPassed.Add([&](int s) { seconds.push_back(s); });
    timer.OnMinutesPassed.Add([&](int) { ++minuteEvents; });
    timer.SetEnabled(true);
    timer.UpdateTimer(5.0f);  // the missing seconds are added, with one event
    EXPECT_EQ(seconds.size(), 1u);
    EXPECT_GE(seconds[0], 5);
    // 5 + 55 = 60: the minute comes due here only if the long frame counted with all its five
    // seconds.
    for (int i = 0; i < 55; ++i) timer.UpdateTimer(1.0f);
    EXPECT_EQ(minuteEvents, 1);
}

// ---- the detector ----

class ServerTimeToolTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        signedIn_ = false;
        save_test::SaveTest::SetUp();
    }
    void InstallServices() override {
        save_test::SaveTest::InstallServices();
        net_.Install();
        TimeEvents::OnCheckResult.Add(this, [this](HourCheckResult r) { results_.push_back(r); });
    }
    void TearDown() override {
        if (ServerTimeTool* tool = ServerTimeTool::UnSafeInstance()) {
            engine::Object::DestroyImmediate(tool->gameObject());
        }
        save_test::SaveTest::TearDown();
    }

    // The detector as a scene holds it, with its interval set before it is created; it checks
    // on its first frame.
    ServerTimeTool* Create(ServerTimeTool::TimeFrame frame = {}) {
        engine::GameObject* go = engine::GameObject::Create("ServerTimeTool");
        go->SetActive(false);
        ServerTimeTool* tool = go->AddComponent<ServerTimeTool>();
        tool->_timeRecheck = frame;
        go->SetActive(true);
        // A frame of length zero runs the first check without advancing the time, so the seconds
        // of Run() count from here.
        engine::Engine::Frame(0.0f);
        return tool;
    }
    // One-second frames; the device clock moves with them.
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Only the device clock moves; net_.time stays where the test put it.
            now_ = now_.AddSeconds(1);
            engine::Engine::Frame(1.0f);
        }
    }
    void SetLocalTime(const std::string& text) { SecurePlayerPrefs::SetString("Local_Time", text); }
    static std::string LocalTimeText() { return SecurePlayerPrefs::GetString("Local_Time", ""); }

    std::vector<HourCheckResult> results_;
    ScriptedNetworkTime net_;
};

TEST_F(ServerTimeToolTest, TheFirstRunReportsNoDaysAndRecordsTheTimeInvariantly) {
    EXPECT_FALSE(TimeEvents::GetLastTimeCheck().TimeSuccesfullChecked);
    EXPECT_EQ(TimeEvents::GetLastTimeCheck().DaysPassed, 0);
    Create();
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0].DaysPassed, 0);
    EXPECT_TRUE(results_[0].TimeSuccesfullChecked);
    EXPECT_EQ(results_[0].TimeChecked, now_);
    EXPECT_EQ(LocalTimeText(), "2024-03-01T12:00:00.0000000Z");
    EXPECT_EQ(net_.asks, 0);
    // The detector's time runs on from its check.
    Run(5);
    EXPECT_EQ(TimeEvents::CurrentUTCTime, now_);
}

// One detector start, with both clocks given as distances from the saved time. A day here is a
// full 24 hours since then, not a change of date: 20 minutes across midnight are 0 days, 1 day and
// 5 minutes are 1.
struct DayCase {
    const char* name;
    DateTime localTime;                    // last confirmed day change
    TimeSpan deviceMoved;                  // device clock now, from localTime
    std::optional<TimeSpan> networkMoved;  // network time now, from localTime; none = offline
    // False when no result is raised: the network confirms that days passed, but fewer than the
    // device claims.
    bool published;
    // Offline, the failed request brings DateTime(), so the count runs from the saved time back to
    // that and is a large negative number, published with `success` false.
    int days;
    bool success;
    bool tampered;
    // The saved time moves only when both clocks agree on the number of days passed.
    bool localTimeMoves;
};

TEST_F(ServerTimeToolTest, DayChangesAreConfirmedAgainstNetworkTime) {
    const DateTime evening(2024, 3, 1, 23, 50, 0, DateTimeKind::Utc);
    const std::vector<DayCase> cases = {
        {"across midnight, 20 minutes later", evening, TimeSpan(0, 20, 0), std::nullopt, true, 0,
         true, false, false},
        {"a day later, network agrees", evening, TimeSpan(1, 0, 5, 0), TimeSpan(1, 0, 5, 0), true,
         1, true, false, true},
        {"three days later, network agrees", evening, TimeSpan(3, 2, 0, 0), TimeSpan(3, 1, 0, 0),
         true, 3, true, false, true},
        {"device wound two days on, network says one", evening, TimeSpan(2, 0, 0, 0),
         TimeSpan(1, 0, 0, 0), false, 0, false, true, false},
        {"device wound two days on, network says none", evening, TimeSpan(2, 0, 0, 0),
         TimeSpan(0, 1, 0), true, 0, true, true, false},
        {"a day later but offline", evening, TimeSpan(1, 1, 0, 0), std::nullopt, true,
         (DateTime() - evening).Days(), false, false, false},
    };
    for (const auto& c : cases) {
        if (ServerTimeTool* tool = ServerTimeTool::UnSafeInstance()) {
            engine::Object::DestroyImmediate(tool->gameObject());
        }
        results_.clear();
        SetLocalTime(ServerTimeTool::FormatLocalTime(c.localTime));
        now_ = c.localTime + c.deviceMoved;
        net_.time.reset();
        if (c.networkMoved) net_.time = c.localTime + *c.networkMoved;
        ServerTimeTool* tool = Create();
        ASSERT_EQ(results_.size(), c.published ? 1u : 0u) << c.name;
        if (c.published) {
            EXPECT_EQ(results_[0].DaysPassed, c.days) << c.name;
            EXPECT_EQ(results_[0].TimeSuccesfullChecked, c.success) << c.name;
            EXPECT_EQ(TimeEvents::GetLastTimeCheck().DaysPassed, c.days) << c.name;
        }
        EXPECT_EQ(tool->TamperedWithTime(), c.tampered) << c.name;
        // The new value is the device time, not the network's: in the three-day case it is 3 days
        // 2 hours after `evening`, though the network says 3 days 1 hour.
        EXPECT_EQ(tool->LocalTime(), c.localTimeMoves ? now_ : c.localTime) << c.name;
        EXPECT_EQ(ServerTimeTool::ParseLocalTime(LocalTimeText()), tool->LocalTime()) << c.name;
    }
}

TEST_F(ServerTimeToolTest, TheOldCultureTextOfLocalTimeIsStillReadAndUnreadableTextStartsOver) {
    engine::LogCapture log;
    EXPECT_EQ(ServerTimeTool::ParseLocalTime("3/1/2024 11:50:00 PM"),
              DateTime(2024, 3, 1, 23, 50, 0));
    EXPECT_EQ(ServerTimeTool::ParseLocalTime("2024-03-01T23:50:00.0000000Z"),
              DateTime(2024, 3, 1, 23, 50, 0));
    EXPECT_EQ(ServerTimeTool::ParseLocalTime("not a date"), DateTime());

    SetLocalTime("2/29/2024 12:00:00 PM");  // one day and a half before now_
    net_.time = now_;
    Create();
    ASSERT_EQ(results_.size(), 1u);
    // Noon on 29 February to noon on 1 March 2024, a leap year, is 24 hours: just enough for one
    // day.
    EXPECT_EQ(results_[0].DaysPassed, 1);
    EXPECT_EQ(LocalTimeText(), "2024-03-01T12:00:00.0000000Z");
}

struct IntervalCase {
    const char* name;
    ServerTimeTool::TimeFrame frame;
    int firstRecheckMinute;
};

TEST_F(ServerTimeToolTest, ChecksRepeatAtTheIntervalRaisedToItsMinimum) {
    using Type = ServerTimeTool::TimeFrame::Type;
    const std::vector<IntervalCase> cases = {
        {"5 minutes runs as 10", {Type::Minutes, 5}, 10},
        {"15 minutes", {Type::Minutes, 15}, 15},
        {"2 hours", {Type::Hours, 2}, 120},
        {"0 hours runs as 1", {Type::Hours, 0}, 60},
    };
    // The four cases run 2 * (10 + 15 + 120 + 60) = 410 minutes on the device clock, less than a
    // day after the first start, so no check needs the network, which is not set here.
    for (const auto& c : cases) {
        if (ServerTimeTool* tool = ServerTimeTool::UnSafeInstance()) {
            engine::Object::DestroyImmediate(tool->gameObject());
        }
        Create(c.frame);
        results_.clear();
        // For 15 minutes: nothing after 899 seconds, one result at 900, the second at 1800.
        Run(c.firstRecheckMinute * 60 - 1);
        EXPECT_TRUE(results_.empty()) << c.name;
        Run(1);
        EXPECT_EQ(results_.size(), 1u) << c.name;
        Run(c.firstRecheckMinute * 60);
        EXPECT_EQ(results_.size(), 2u) << c.name;
    }
}

TEST_F(ServerTimeToolTest, AForcedCheckReachesTheActiveDetectorOnly) {
    ServerTimeTool* tool = Create();
    results_.clear();
    TimeEvents::ForceTimeCheck();
    EXPECT_EQ(results_.size(), 1u);
    // A result from the inactive detector would raise the count to 2.
    tool->gameObject()->SetActive(false);
    TimeEvents::ForceTimeCheck();
    EXPECT_EQ(results_.size(), 1u);
}

}  // namespace
}  // namespace time_test::server_time_tool_test
