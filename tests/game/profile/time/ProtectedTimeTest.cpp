#include "game/profile/time/ProtectedTime.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "game/foundation/core/SerializeToString.h"
#include "tests/game/profile/save/SaveFixture.h"
#include "tests/game/profile/time/ScriptedNetworkTime.h"

#include <limits>

namespace time_test {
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
        DestroyClock();
        save_test::SaveTest::TearDown();
    }

    // Runs `seconds` one-second frames; the device and the network clocks move on too.
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) {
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
    Run(2);
    EXPECT_EQ(net_.asks, 2);
    EXPECT_EQ(ProtectedTime::GetUTCTime(), now_);
    Run(180);
    EXPECT_EQ(net_.asks, 3);
}

struct OffsetCase {
    const char* name;
    TimeSpan deviceAhead;
    TimeSpan expectedOffset;
};

TEST_F(ProtectedTimeTest, TheFirstSuccessMeasuresTheTimeOfDayOffsetAndKeepsIt) {
    const std::vector<OffsetCase> cases = {
        {"five minutes ahead", TimeSpan(0, 5, 0), TimeSpan(0, 5, 0)},
        {"three hours behind", TimeSpan(-3, 0, 0), TimeSpan(-3, 0, 0)},
        {"two days ahead at the right time of day", TimeSpan(2, 0, 0, 0), TimeSpan()},
    };
    for (const auto& c : cases) {
        DestroyClock();
        SecurePlayerPrefs::DeleteKey("ProtectorTimeData");
        net_.time = network_;
        now_ = network_ + c.deviceAhead;
        EXPECT_EQ(ProtectedTime::GetUTCTime(), network_ + c.expectedOffset) << c.name;
        EXPECT_TRUE(ProtectedTime::IsTimeValid()) << c.name;
        // The next check, 600 s on, keeps the offset measured at the first one.
        const int asks = net_.asks;
        Run(599);
        EXPECT_EQ(net_.asks, asks) << c.name;
        Run(1);
        EXPECT_EQ(net_.asks, asks + 1) << c.name;
        EXPECT_EQ(ProtectedTime::GetUTCTime(), *net_.time + c.expectedOffset) << c.name;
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
    SecurePlayerPrefs::LocalSave();
    Reboot();

    now_ = now_ + TimeSpan(3, 0, 0);  // three hours closed, device clock wound on too
    net_.time.reset();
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
    Run(2);
    EXPECT_EQ(ProtectedTime::GetUTCTime(), network_.AddSeconds(2));
}

}  // namespace
}  // namespace time_test
