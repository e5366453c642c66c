/*
 * Passes notification requests to the Android plug-in and logs those that fail. A due date goes
 * from `ScheduleLocalNotification` through `TimeMillis` to `SendNotification`. The calls share one
 * platform slot, filled on first use.
 */
#include "game/liveops/push/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/services/PlatformServices.h"

using engine::Log;

engine::DateTime Notifications::UnixStartTime(engine::DateTime::UnixEpochTicks,
                                              engine::DateTimeKind::Utc);
SALTREIGN_RESET_STATIC(Notifications::UnixStartTime,
                       Notifications::UnixStartTime = engine::DateTime(
                           engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc));

namespace {
// The slot is a local static, built at the first call, so it is ready even for a caller that runs
// during static initialisation.
std::shared_ptr<platform::android::IAndroidPlatform>& PlatformSlot() {
    static std::shared_ptr<platform::android::IAndroidPlatform> platform;
    SALTREIGN_RESET_LOCAL_IN(Services, platform, platform.reset());
    return platform;
}

// The callers return nothing, so this log line, which names the plug-in call, is the only sign of
// a failure.
void Check(bool ok, const char* call) {
    if (!ok) Log::Error(std::string("Exception: the notification plug-in failed in ") + call);
}
}  // namespace

void Notifications::SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform) {
    PlatformSlot() = std::move(platform);
}

// Returns a reference, so a platform must have been set or be present in the shared services by
// the first call.
platform::android::IAndroidPlatform& Notifications::Platform() {
    if (!PlatformSlot()) PlatformSlot() = platform::PlatformServices::Shared().android;
    return *PlatformSlot();
}

void Notifications::Initialize() {
    // The epoch is a public, writable static; this puts it back to the value that `TimeMillis`
    // counts from.
    UnixStartTime = engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    Log::Info("Init notifications");
    Check(Platform().InitializeNotifications(), "initialize");
}

void Notifications::ScheduleLocalNotification(const engine::DateTime& when, const std::string& body,
                                              const std::string& title) {
    Log::Info("Scheduling notification: " + when.ToString() + " body: " + body +
              " title: " + title);
    // The order of the texts turns round here: body then title come in, title then body go out as
    // subject and message.
    SendNotification(TimeMillis(when), title, body);
}

std::int64_t Notifications::TimeMillis(const engine::DateTime& d) {
    // One millisecond is 10,000 ticks, so a time one second after the epoch is 10,000,000 ticks
    // away and gives 1000. The ticks are subtracted as they stand, with no time zone conversion,
    // and part milliseconds are cut off.
    return (d.Ticks() - UnixStartTime.Ticks()) / 10'000;
}

void Notifications::SendNotification(std::int64_t when, const std::string& subject,
                                     const std::string& message) {
    Log::Info("Scheduling notification on: " + std::to_string(when) + ", subject: " + subject +
              ", message: " + message);
    Check(Platform().SendNotification(when, subject, message), "sendNotification");
}

void Notifications::SendNotification(int id, std::int64_t when, const std::string& subject,
                                     const std::string& message) {
    Log::Info("Scheduling notification " + std::to_string(id) + " on: " + std::to_string(when) +
              ", subject: " + subject + ", message: " + message);
    // Unlike the overload without an id, this goes to `ScheduleNotification`, and the id is what
    // `RemoveLocalNotification` later cancels by.
    Check(Platform().ScheduleNotification(id, when, subject, message), "scheduleNotification");
}

void Notifications::RemoveLocalNotification(int id) {
    Check(Platform().CancelNotification(id), "cancelNotification");
}

void Notifications::RemoveAllLocalNotifications() {
    Check(Platform().CancelAllNotifications(), "cancelAllNotifications");
}
