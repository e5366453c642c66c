/*
 * Schedules push notifications and reads back what the local Android platform holds as pending.
 * Calls go from PushNotification or the daily series through Notifications to the plug-in, and due
 * times are counted from the fixture's clock. Numbered notifications are also kept in a saved
 * list, which has to stay in step with the pending ones when they are replaced, cancelled or
 * refused. The platform has to be set before Notifications is initialised.
 */
#include <set>

#include "engine/core/GameObject.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::notifications_test {
namespace {

using platform::android::LocalAndroidPlatform;
using Quorvale::Notification::DailyPushNotification;
using Quorvale::Notification::IconType;
using Quorvale::Notification::PushNotification;

class NotificationsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Kept as a member so that the tests can read the pending list from the very object
        // Notifications talks to.
        plugin_ = std::make_shared<LocalAndroidPlatform>(context_);
        Notifications::SetPlatform(plugin_);
        Notifications::Initialize();
    }
    std::vector<LocalAndroidPlatform::PendingNotification> Pending() const {
        return plugin_->PendingNotifications();
    }
    // Goes through the same conversion as the code under test, so checks built on it prove the
    // waiting time, not the conversion. The next test checks the conversion itself against the
    // epoch.
    std::int64_t InMs(engine::TimeSpan wait) const {
        return Notifications::TimeMillis(now_ + wait);
    }
    std::shared_ptr<LocalAndroidPlatform> plugin_;
};

TEST_F(NotificationsTest, DueTimesAreUnixMillisecondsWithTheFractionDropped) {
    using engine::DateTime;
    const DateTime epoch(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    // A tick is 100 ns, so 9,000 ticks are 0.9 ms and drop to 0, while 10,000,000 ticks are one
    // second, or 1000 ms.
    EXPECT_EQ(Notifications::TimeMillis(epoch.AddTicks(9'000)), 0);
    EXPECT_EQ(Notifications::TimeMillis(epoch.AddTicks(10'000'000)), 1000);
    EXPECT_EQ(Notifications::TimeMillis(now_), UnixMs());
}

TEST_F(NotificationsTest, ScheduledNotificationReachesThePlugInWithItsTitleAndText) {
    engine::LogCapture log;
    PushNotification::ScheduleLocalNotification("Chest ready", "Open it!",
                                                engine::TimeSpan::FromMinutes(10));
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].unixMs, UnixMs() + 600'000);
    EXPECT_EQ(pending[0].subject, "Chest ready");
    EXPECT_EQ(pending[0].message, "Open it!");
    EXPECT_TRUE(log.Contains("Scheduling notification on: " + std::to_string(UnixMs() + 600'000) +
                             ", subject: Chest ready, message: Open it!"));
    auto calls = ReadJsonLines(dataDir_ / "android" / "notifications.log");
    // The first line of the plug-in's log comes from the Initialize() call in SetUp, before
    // anything was scheduled.
    EXPECT_EQ(calls.front()["call"], "initialize");
}

TEST_F(NotificationsTest, NumberedNotificationsAreReplacedAndCancelled) {
    // Two and four days lie far enough apart to pass the two-hour spacing rule, so both calls
    // return real ids.
    const int first = PushNotification::ScheduleLocalNotification(
        "Your ships miss you", engine::TimeSpan::FromDays(2), IconType::ShipIcon, false);
    const int second = PushNotification::ScheduleLocalNotification(
        "Gold awaits", engine::TimeSpan::FromDays(4), IconType::GoldIcon, false);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    // This overload takes a title and gives no id to keep: it is pending in the plug-in but
    // missing from the saved list, hence three pending and two saved.
    PushNotification::ScheduleLocalNotification("Chest", "ready", engine::TimeSpan::FromHours(1));
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(PushNotification::Saved().size(), 2u);

    // The same id again replaces the pending one.
    Notifications::SendNotification(first, InMs(engine::TimeSpan::FromDays(3)), "T", "Again");
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 3u);
    // The total staying at three is not enough; this also checks that the entry under the old id
    // now carries the new text.
    EXPECT_EQ(std::count_if(pending.begin(), pending.end(),
                            [&](const auto& p) { return p.id == first && p.message == "Again"; }),
              1);

    PushNotification::RemoveLocalNotifications(first);
    pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_TRUE(
        std::none_of(pending.begin(), pending.end(), [&](const auto& p) { return p.id == first; }));
    // Cancelling by id has to clear both places, the plug-in's pending list and the saved list.
    ASSERT_EQ(PushNotification::Saved().size(), 1u);
    EXPECT_EQ(PushNotification::Saved()[0].Id, second);
    // -1 is what a refused scheduling returns, so callers may pass such a result straight back.
    PushNotification::RemoveLocalNotifications(-1);  // "no notification" cancels nothing
    EXPECT_EQ(Pending().size(), 2u);

    PushNotification::RemoveAllLocalNotifications();
    // The unnumbered notification goes as well, although the saved list never held it.
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(PushNotification::Saved().empty());

    // The saved list is kept in the save store for the next run.
    PushNotification::ScheduleLocalNotification("x", engine::TimeSpan::FromDays(1),
                                                IconType::DefaultIcon, true);
    // The store is written out before the new run begins, as the list is then read back from it.
    SecurePlayerPrefs::LocalSave();
    NewRun();
    EXPECT_EQ(PushNotification::Saved().size(), 1u);
}

TEST_F(NotificationsTest, SpacingRuleKeepsTwoHoursBetweenPendingNotificationsInAnyTimeZone) {
    using engine::TimeSpan;
    for (const TimeSpan zone : {TimeSpan(), TimeSpan(5, 0, 0), TimeSpan(-7, 0, 0)}) {
        SCOPED_TRACE("local time UTC" + std::to_string(zone.TotalHours()) + " h");
        // Due times are compared across different local offsets: a mix of local time and UTC would
        // shift the gap by five or seven hours and change the answers below.
        engine::DateTime::SetFixedLocalOffset(zone);
        PushNotification::RemoveAllLocalNotifications();
        const int id = PushNotification::ScheduleLocalNotification("a", TimeSpan::FromHours(3),
                                                                   IconType::DefaultIcon, true);
        ASSERT_GT(id, 0);
        // One notification is due in 3 hours. A wait of 4 leaves a gap of one hour and is refused;
        // 5 leaves exactly two and passes. A wait of 1 is also two hours away, but on the earlier
        // side, and there the limit itself is refused.
        EXPECT_FALSE(PushNotification::CanDoPushNotification(TimeSpan::FromHours(4)));
        EXPECT_TRUE(PushNotification::CanDoPushNotification(TimeSpan::FromHours(5)));
        EXPECT_FALSE(PushNotification::CanDoPushNotification(TimeSpan::FromHours(1)));
        EXPECT_EQ(PushNotification::ScheduleLocalNotification("b", TimeSpan::FromHours(4),
                                                              IconType::DefaultIcon, false),
                  -1);
        // Once the pending one is due it no longer blocks.
        const engine::DateTime start = now_;
        // Moves to half an hour after the due time; the clock is put back below so that the next
        // zone starts from the same moment.
        now_ = now_ + TimeSpan::FromHours(3.5);
        EXPECT_TRUE(PushNotification::CanDoPushNotification(TimeSpan::FromMinutes(1)));
        now_ = start;
    }
}

TEST_F(NotificationsTest, DailySeriesNeverRepeatsAQuoteInARowAndIsPlannedAgainOnWipe) {
    // As the content builds it: the quotes are in place when the service is created.
    auto* go = engine::GameObject::Create("daily");
    go->SetActive(false);
    auto* daily = go->AddComponent<DailyPushNotification>();
    daily->Quotes = {"Fair winds", "Hoist the sails", "The sea calls"};
    // Activation starts the component, which plans its series at once; the quotes have to be there
    // by then.
    go->SetActive(true);
    ASSERT_EQ(daily->_pushNotificationIds.size(), 10u);
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 10u);
    // Sorted by due time, since neighbours in time are compared and the plug-in's own order is not
    // relied on.
    std::sort(pending.begin(), pending.end(),
              [](const auto& a, const auto& b) { return a.unixMs < b.unixMs; });
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // One every two days: index 0 is due after 2 days, index 9 after 20.
        EXPECT_EQ(pending[i].unixMs, InMs(engine::TimeSpan::FromDays(2.0 * (i + 1))));
        if (i > 0) {
            EXPECT_NE(pending[i].message, pending[i - 1].message) << i;
        }
    }
    // Wiping the save store plans a fresh series in place of the old one.
    daily->Quotes = {"Only one"};
    SecurePlayerPrefs::DeleteAll(true);
    pending = Pending();
    ASSERT_EQ(pending.size(), 10u);
    for (const auto& p : pending) EXPECT_EQ(p.message, "Only one");
    auto stored =
        Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<std::vector<std::int32_t>>(
            SecurePlayerPrefs::GetString("DailyPushNotification", ""));
    ASSERT_TRUE(stored);
    // The stored ids must be those of the new series; the wipe has removed the old record.
    EXPECT_EQ(*stored, daily->_pushNotificationIds);

    // Without quotes nothing is scheduled and every id is -1.
    daily->Quotes.clear();
    // The old series is cancelled even though nothing replaces it, and the id list keeps its ten
    // places.
    daily->GenerateQuotes();
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(daily->_pushNotificationIds, std::vector<std::int32_t>(10, -1));
}

TEST_F(NotificationsTest, PlugInFailureIsLoggedNotThrown) {
    engine::LogCapture log;
    // Makes the next notification call to the plug-in fail. An exception that got past
    // Notifications would end the test here.
    script_->Push("android.Notifications", {.fail = true});
    PushNotification::ScheduleLocalNotification("t", "b", engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception: "));
    EXPECT_TRUE(Pending().empty());

    // The level is set before the new platform is built and handed over; CheckVersion() then turns
    // notifications off for level 26.
    context_.settings.Set("platform.android.sdk_int", 26);
    Notifications::SetPlatform(std::make_shared<LocalAndroidPlatform>(context_));
    PushNotification::CheckVersion();
    EXPECT_TRUE(PushNotification::versionChecked);
    EXPECT_FALSE(PushNotification::notificationsEnabled);
}

}  // namespace
}  // namespace liveops_test::notifications_test
