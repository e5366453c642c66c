/*
 * Checks a clock that joins three sources: network time, the device clock and a record saved in
 * the player prefs. The first GetUTCTime() creates the clock, which loads the record and asks for
 * network time; after that, one-second frames tick it on and trigger further checks. Two fixtures
 * drive it: one answers from a script within the call, the other runs the real checker against
 * loopback servers, where the answer arrives through a later frame. Since a destroyed clock saves
 * itself, tests destroy it before they change the record.
 */
#include "game/profile/time/ProtectedTime.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "game/foundation/core/SerializeToString.h"
#include "tests/game/profile/save/SaveFixture.h"
#include "tests/game/profile/time/LoopbackTimeServers.h"
#include "tests/game/profile/time/ScriptedNetworkTime.h"

#include <chrono>
#include <limits>
#include <thread>

#include "engine/io/Settings.h"

namespace time_test::protected_time_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Quorvale::TimeTools::ProtectedTime;

// The clock over the real save store, with the device clock and network time stepped together
// one real second per frame.
class ProtectedTimeTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        signedIn_ = false;
        save_test::SaveTest::SetUp();
        engine::Application::SetFocus(true);
    }
    void TearDown() override {
        // Destroying the clock makes it save, so it has to go while the base fixture still stands.
        DestroyClock();
        save_test::SaveTest::TearDown();
    }
    void InstallServices() override {
        save_test::SaveTest::InstallServices();
        // A new run forgets the checker factory, so the scripted one is installed along with the
        // other services.
        net_.Install();
    }

    // Runs `seconds` one-second frames; the device and the network clocks move on too.
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Both clocks move before the frame, so a check made in that frame gets the time the
            // test compares with afterwards.
            now_ = now_.AddSeconds(1);
            if (net_.time) net_.time = net_.time->AddSeconds(1);
            engine::Engine::Frame(1.0f);
        }
    }
    void DestroyClock() {
        if (ProtectedTime* clock = ProtectedTime::UnSafeInstance()) {
            engine::Object::DestroyImmediate(clock->gameObject());
        }
    }
    std::shared_ptr<ProtectedTime::TimeProtectorData> Stored() const {
        // Reads the record from the prefs, not from the clock, so the tests see what was really
        // saved.
        return Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<
            ProtectedTime::TimeProtectorData>(
            SecurePlayerPrefs::GetString("ProtectorTimeData", ""));
    }

    const DateTime network_ = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    ScriptedNetworkTime net_;
};

TEST_F(ProtectedTimeTest, WithoutNetworkTheClockUsesTheDeviceAndRetriesEvery180Seconds) {
    EXPECT_EQ(ProtectedTime::GetUTCTime(), now_);
    EXPECT_FALSE(ProtectedTime::IsTimeValid());
    EXPECT_EQ(net_.asks, 1);
    ASSERT_NE(Stored(), nullptr);  // a fresh record is written at once
    EXPECT_EQ(Stored()->Time, now_.Ticks());

    Run(179);
    EXPECT_EQ(net_.asks, 1);
    // The two frames go from 179 to 181 and so enclose the 180th second; the 180 frames after them
    // reach 361 and with it the third request.
    Run(2);
    EXPECT_EQ(net_.asks, 2);
    EXPECT_EQ(ProtectedTime::GetUTCTime(), now_);
    Run(180);
    EXPECT_EQ(net_.asks, 3);
}

// `deviceAhead` is the true distance between the clocks; `expectedOffset` is what the clock keeps
// of it. Whole days fall away and the rest lies above -12 hours and up to +12 hours: 13 hours
// become 13 - 24 = -11, and -12 becomes +12.
struct OffsetCase {
    const char* name;
    DateTime network;
    TimeSpan deviceAhead;
    TimeSpan expectedOffset;
};

TEST_F(ProtectedTimeTest, TheFirstSuccessMeasuresTheOffsetWithinHalfADayAndKeepsIt) {
    const DateTime noon(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime beforeMidnight(2024, 3, 1, 23, 59, 0, DateTimeKind::Utc);
    const DateTime afterMidnight(2024, 3, 2, 0, 1, 0, DateTimeKind::Utc);
    // Near midnight the times of day alone mislead: a device at 00:01 against a network at 23:59
    // differs by -23:58, and adding 24 hours gives the real +0:02.
    const std::vector<OffsetCase> cases = {
        {"noon, five minutes ahead", noon, TimeSpan(0, 5, 0), TimeSpan(0, 5, 0)},
        {"noon, three hours behind", noon, TimeSpan(-3, 0, 0), TimeSpan(-3, 0, 0)},
        {"noon, two days ahead at the right time of day", noon, TimeSpan(2, 0, 0, 0), TimeSpan()},
        {"noon, twelve hours ahead", noon, TimeSpan(12, 0, 0), TimeSpan(12, 0, 0)},
        {"noon, twelve hours behind reads as ahead", noon, TimeSpan(-12, 0, 0), TimeSpan(12, 0, 0)},
        {"noon, thirteen hours ahead reads as eleven behind", noon, TimeSpan(13, 0, 0),
         TimeSpan(-11, 0, 0)},
        {"before midnight, two minutes ahead into the next day", beforeMidnight, TimeSpan(0, 2, 0),
         TimeSpan(0, 2, 0)},
        {"after midnight, two minutes behind into the day before", afterMidnight,
         TimeSpan(0, -2, 0), TimeSpan(0, -2, 0)},
        {"after midnight, a day and two minutes behind", afterMidnight, TimeSpan(-1, 0, -2, 0),
         TimeSpan(0, -2, 0)},
        {"before midnight, eleven hours behind", beforeMidnight, TimeSpan(-11, 0, 0),
         TimeSpan(-11, 0, 0)},
    };
    for (const auto& c : cases) {
        // The order matters: the old clock saves as it is destroyed, so deleting the key first
        // would bring the previous case's offset back.
        DestroyClock();
        SecurePlayerPrefs::DeleteKey("ProtectorTimeData");
        net_.time = c.network;
        now_ = c.network + c.deviceAhead;
        EXPECT_EQ(ProtectedTime::GetUTCTime(), c.network + c.expectedOffset) << c.name;
        EXPECT_TRUE(ProtectedTime::IsTimeValid()) << c.name;
        EXPECT_EQ(Stored()->TimeOffset, c.expectedOffset.Ticks()) << c.name;
        // The next check, 600 s on, keeps the offset measured at the first one.
        const int asks = net_.asks;
        // After a success the interval is 600 seconds instead of 180; 599 frames without a request
        // and one more with it fix it to the frame.
        Run(599);
        EXPECT_EQ(net_.asks, asks) << c.name;
        Run(1);
        EXPECT_EQ(net_.asks, asks + 1) << c.name;
        EXPECT_EQ(ProtectedTime::GetUTCTime(), *net_.time + c.expectedOffset) << c.name;
    }
}

TEST_F(ProtectedTimeTest, ASavedOffsetBeyondHalfADayCountsAsDamaged) {
    struct Case {
        const char* name;
        TimeSpan stored;
        TimeSpan used;
    };
    // The limits are those of a measured offset, yet a stored value outside them is not folded
    // back: 23:58 is replaced by zero, not by two minutes behind.
    const std::vector<Case> cases = {
        {"twelve hours ahead is kept", TimeSpan(12, 0, 0), TimeSpan(12, 0, 0)},
        {"eleven hours behind is kept", TimeSpan(-11, 0, 0), TimeSpan(-11, 0, 0)},
        {"a tick past twelve hours ahead", TimeSpan(12, 0, 0) + TimeSpan(1), TimeSpan()},
        {"twelve hours behind", TimeSpan(-12, 0, 0), TimeSpan()},
        {"a day's offset less two minutes", TimeSpan(23, 58, 0), TimeSpan()},
    };
    net_.time = network_;
    for (const auto& c : cases) {
        DestroyClock();
        engine::LogCapture log;
        ProtectedTime::TimeProtectorData saved;
        saved.HasServerTime = true;
        saved.Time = network_.Ticks();
        saved.TimeOffset = c.stored.Ticks();
        SecurePlayerPrefs::SetString(
            "ProtectorTimeData",
            Quorvale::Serialize::SerializeToString::XmlSerializeToString(saved));
        EXPECT_EQ(ProtectedTime::GetUTCTime(), network_ + c.used) << c.name;
        // The warning is expected exactly when the stored offset was dropped, so the two kept
        // values must pass without it.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "offset out of range"),
                  c.used.Ticks() != c.stored.Ticks())
            << c.name;
    }
}

TEST_F(ProtectedTimeTest, TheClockTicksAndSavesOnFocusLossAndRechecksOnFocusOnlyAfter60Ticks) {
    net_.time = network_;
    ProtectedTime::GetUTCTime();
    ASSERT_EQ(net_.asks, 1);
    net_.time.reset();  // offline from here: only the ticks move the clock
    Run(30);
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_.AddSeconds(30));

    engine::Application::SetFocus(false);
    EXPECT_EQ(Stored()->Time, network_.AddSeconds(30).Ticks());
    engine::Application::SetFocus(true);
    EXPECT_EQ(net_.asks, 1);  // 30 ticks since the last check

    Run(31);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    EXPECT_EQ(net_.asks, 2);  // 61 ticks
    // The counter starts over even though this check failed for lack of a network.
    EXPECT_EQ(ProtectedTime::Instance()->Counter(), 0);
    // A failed check leaves a synchronised clock ticking on.
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_.AddSeconds(61));

    Run(1);
    ProtectedTime::ForceTimeUpdate();
    EXPECT_EQ(net_.asks, 3);
}

TEST_F(ProtectedTimeTest, AfterARestartWithoutNetworkTheClockResumesFromItsSavedValue) {
    net_.time = network_;
    ProtectedTime::GetUTCTime();
    Run(10);
    DestroyClock();  // the app closes: the clock saves
    // Writes the prefs out, so that the record is there for the run that Reboot() starts.
    SecurePlayerPrefs::LocalSave();
    Reboot();

    now_ = now_ + TimeSpan(3, 0, 0);  // three hours closed, device clock wound on too
    net_.time.reset();
    // The clock goes on from the saved 12:00:10; the three closed hours are missing until the
    // network answers, as the device clock does not fill them in.
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_.AddSeconds(10));
    EXPECT_TRUE(ProtectedTime::IsTimeValid());

    net_.time = network_ + TimeSpan(3, 0, 10);
    ProtectedTime::ForceTimeUpdate();
    EXPECT_EQ(ProtectedTime::GetUTCTime(), *net_.time);
}

TEST_F(ProtectedTimeTest, AnUnreadableSavedStateStartsFromTheDeviceTimeAndIsWrittenBack) {
    engine::LogCapture log;
    SecurePlayerPrefs::SetString("ProtectorTimeData", "<TimeProtectorData><Time>oops");
    EXPECT_EQ(ProtectedTime::GetUTCTime(), now_);
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->Time, now_.Ticks());
    EXPECT_FALSE(Stored()->HasServerTime);

    // A readable record with values no clock can hold: the device time, and ticking goes on.
    DestroyClock();
    ProtectedTime::TimeProtectorData damaged;
    damaged.HasServerTime = true;
    damaged.Time = std::numeric_limits<std::int64_t>::max();
    damaged.TimeOffset = std::numeric_limits<std::int64_t>::max();
    SecurePlayerPrefs::SetString(
        "ProtectorTimeData", Quorvale::Serialize::SerializeToString::XmlSerializeToString(damaged));
    net_.time = network_;
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_);
    // Ticking adds to the time, which would overflow from the largest value; two frames show that
    // it starts from a usable one.
    Run(2);
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_.AddSeconds(2));
}

// The clock over the real network checker, asking daytime servers on loopback that accept a
// connection and stay silent for a while.
class ProtectedTimeNetworkTest : public ProtectedTimeTest {
protected:
    void SetUp() override {
        ProtectedTimeTest::SetUp();
        // Comes after the base SetUp, which installs the scripted factory; an empty factory
        // removes that.
        Quorvale::Services::Impl::ServerTimeChecker::SetFactory({});  // the game's own checker
        saved_ = engine::Settings::Shared();
    }
    void TearDown() override {
        DestroyClock();
        engine::Settings::SetShared(saved_);
        ProtectedTimeTest::TearDown();
    }
    void UseServers(const DaytimeServer& daytime, int count, int readTimeoutMs) {
        auto settings = engine::Settings::FromText("{}");
        settings.Set("network.probe_url", page_.Url());
        settings.Set("network.probe_marker", kMarker);
        // One server plays all `count` hosts, so its connection count tells how far down the list
        // the check has come.
        settings.Set("network.time_servers", std::vector<std::string>(count, "127.0.0.1"));
        settings.Set("network.time_port", daytime.server.Port());
        settings.Set("network.time_read_timeout_ms", readTimeoutMs);
        engine::Settings::SetShared(settings);
    }
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // Waits (without frames) until `done` holds; false after about ten seconds.
    template <class F>
    static bool WaitFor(F&& done) {
        for (int i = 0; i < 2000 && !done(); ++i) Sleep(5);
        // Asked once more, so that a condition met during the last sleep still counts.
        return done();
    }

    engine::Settings saved_;
    ProbePage page_;
    engine::LogCapture log_;
};

TEST_F(ProtectedTimeNetworkTest, FramesGoOnWhileTheServersAreSilentAndTheAnswerComesOnTheMainLoop) {
    DaytimeServer daytime;
    daytime.answers = {"<silent>", "<silent>", NistLine("59395", "21-06-30", "23:59:59")};
    UseServers(daytime, 3, 800);

    ProtectedTime::GetUTCTime();  // the first use starts the check and returns at once
    EXPECT_FALSE(ProtectedTime::IsTimeValid());
    // Frames keep coming while the first server holds the connection without a word.
    ASSERT_TRUE(WaitFor([&] { return daytime.connections >= 1; }));
    // Twenty frames with 2 ms sleeps take a small part of the 800 ms read timeout, so the check is
    // still at its first server afterwards.
    for (int i = 0; i < 20; ++i) {
        Sleep(2);
        engine::Engine::Frame(0.02f);
    }
    EXPECT_EQ(daytime.connections, 1);
    EXPECT_FALSE(ProtectedTime::IsTimeValid());

    // The third server answers; without a frame nothing changes off the main loop.
    ASSERT_TRUE(WaitFor([&] { return daytime.connections == 3; }));
    // Time for the worker to read the answer; it has to wait for a frame, so neither the clock nor
    // the record may change yet.
    Sleep(200);
    EXPECT_FALSE(ProtectedTime::IsTimeValid());
    EXPECT_FALSE(Stored()->HasServerTime);
    for (int i = 0; i < 500 && !ProtectedTime::IsTimeValid(); ++i) {
        Sleep(5);
        engine::Engine::Frame(0.02f);
    }
    EXPECT_TRUE(ProtectedTime::IsTimeValid());
    EXPECT_TRUE(Stored()->HasServerTime);  // the answer is saved when it arrives
    EXPECT_EQ(ProtectedTime::Instance()->UpdateTimeDelaySecs, ProtectedTime::ServerTimeDelay);
    EXPECT_EQ(page_.requests, 1);
}

TEST_F(ProtectedTimeNetworkTest, AClockEndedWhileTheCheckWaitsGetsNoAnswerAndAsksNoFurther) {
    DaytimeServer daytime;
    daytime.answers = {"<silent>"};
    UseServers(daytime, 3, 400);

    ProtectedTime::GetUTCTime();
    ASSERT_TRUE(WaitFor([&] { return daytime.connections >= 1; }));
    DestroyClock();
    // The worker gives up after the server it waits for; no answer reaches a clock.
    Sleep(900);
    // The 900 ms cover two read timeouts of 400 ms, so a worker that went on would have reached
    // the second host by now; the frames would deliver an answer left waiting.
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(0.02f);
    EXPECT_EQ(daytime.connections, 1);
    EXPECT_EQ(ProtectedTime::UnSafeInstance(), nullptr);
}

}  // namespace
}  // namespace time_test::protected_time_test
