/*
 * Schedules local notifications through `Notifications` and keeps a saved list of the numbered
 * ones still pending, which the spacing rule is measured against. The list lives in a static
 * pointer that `Load` fills from the save store on first use and `Save` writes back after a
 * notification is added or removed. `DailyPushNotification` sits on top: it cancels its previous
 * series by id, plans a new one through the numbered scheduling call, and stores the ids it got
 * back so that the next run can cancel them.
 */
#include "game/liveops/push/PushNotification.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Settings.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/push/FCMBridge.h"
#include "game/liveops/push/Notifications.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/android/IAndroidPlatform.h"

namespace Quorvale::Notification {

using Quorvale::Serialize::SerializeToString;

bool PushNotification::versionChecked = false;
bool PushNotification::notificationsEnabled = true;
// Null means the list was not read yet, while an empty vector means it was read and holds nothing.
// Code that dereferences the pointer has to call `Load` first.
std::unique_ptr<std::vector<SavedNotification>> PushNotification::savedNotification;
SALTREIGN_RESET_STATIC(PushNotification::versionChecked, PushNotification::ResetForTests());
SALTREIGN_RESET_STATIC(PushNotification::notificationsEnabled, PushNotification::ResetForTests());
const bool PushNotification::staticResets_ = [] {
    engine::StaticState::Add(&savedNotification, sizeof(savedNotification),
                             [] { PushNotification::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {
constexpr const char* kSavedKey = "SavedNotification";
constexpr std::int64_t kTicksPerHour = 36'000'000'000;
constexpr float kSecondsPerDay = 86'400.0f;
}  // namespace

void PushNotification::ResetForTests() {
    // Dropping the pointer instead of clearing the list makes the next `Load` read the save store
    // again; the stored text itself is not touched here.
    savedNotification.reset();
    versionChecked = false;
    notificationsEnabled = true;
    // The push bridge and rewards of the same folder.
    FCMBridge::ResetForTests();
    Quorvale::PushNotificationRewards::PushNotificationRewardManager::ResetForTests();
}

const std::vector<SavedNotification>& PushNotification::Saved() {
    Load();
    return *savedNotification;
}

void PushNotification::ScheduleLocalNotification(const std::string& title, const std::string& body,
                                                 engine::TimeSpan waitTime) {
    // The body goes before the title in this call, the reverse of this method's own parameters.
    // Nothing is added to the saved list, so the spacing rule does not count this notification and
    // no id comes back to cancel it with.
    Notifications::ScheduleLocalNotification(engine::DateTime::UtcNow() + waitTime, body, title);
}

int PushNotification::ScheduleLocalNotification(const std::string& message,
                                                engine::TimeSpan waitTime, IconType iconType,
                                                bool forceNotification) {
    // A forced notification skips the whole check, and with it the clearing of past entries that
    // the check does. It is still recorded below, so it counts against later unforced ones.
    if (!forceNotification && !CanDoPushNotification(waitTime)) return -1;
    Load();
    int id = 1;
    // The new id is one above the highest in the list, or 1 for an empty list: ids 1 and 4 give 5.
    // An id can come back once its entry has left the list, so an id is only unique among the
    // entries recorded at that moment.
    for (const SavedNotification& s : *savedNotification) id = std::max(id, s.Id + 1);
    const engine::DateTime due = engine::DateTime::UtcNow() + waitTime;
    const std::string title =
        engine::Settings::Shared().GetString("notifications.title", "Saltreign");
    Notifications::SendNotification(id, Notifications::TimeMillis(due), title, message);
    savedNotification->push_back({id, due.Ticks()});
    Save();
    (void)iconType;  // the plug-in shows every notification with the app's icon
    return id;
}

void PushNotification::RemoveLocalNotifications(int id) {
    if (id < 0) return;  // no notification was scheduled for it
    Notifications::RemoveLocalNotification(id);
    Load();
    // The entry has to leave the list as well, or a cancelled notification would go on blocking
    // its time slot in the spacing rule.
    std::erase_if(*savedNotification, [id](const SavedNotification& s) { return s.Id == id; });
    Save();
}

void PushNotification::RemoveAllLocalNotifications() {
    Notifications::RemoveAllLocalNotifications();
    Load();
    savedNotification->clear();
    Save();
}

void PushNotification::CheckVersion() {
    versionChecked = true;
    // Only SDK level 26 turns the flag off; 25 and 27 both leave it on.
    notificationsEnabled = Notifications::Platform().SdkInt() != 26;
}

bool PushNotification::CanDoPushNotification(engine::TimeSpan waitTime) {
    Load();
    // Saved due times are UTC ticks: the new one is measured on the same clock.
    const std::int64_t utcNow = engine::DateTime::UtcNow().Ticks();
    const std::int64_t fresh = utcNow + waitTime.Ticks();
    // Entries already due no longer count for the spacing. They are dropped from the list in
    // memory only; the store follows at the next `Save`.
    std::erase_if(*savedNotification,
                  [utcNow](const SavedNotification& s) { return utcNow - s.Time > 0; });
    return std::none_of(savedNotification->begin(), savedNotification->end(),
                        [fresh](const SavedNotification& s) {
                            // The new due time must lie at least two hours after each one on the
                            // list. With one pending in 3 hours, a new one in 4 hours is refused
                            // (1 < 2) and one in 5 hours is accepted (2 is not below 2). The
                            // difference is signed, so an entry due later than the new one also
                            // refuses it.
                            return fresh - s.Time < AllowedTime * kTicksPerHour;
                        });
}

void PushNotification::Load() {
    if (savedNotification) return;
    auto list = SerializeToString::XmlDeserializeFromString<std::vector<SavedNotification>>(
        SecurePlayerPrefs::GetString(kSavedKey, ""));
    // When the store yields no list, an empty one is set, so the pointer is non-null after `Load`
    // and the store is not read again on each call.
    savedNotification = std::make_unique<std::vector<SavedNotification>>(
        list ? *list : std::vector<SavedNotification>());
}

void PushNotification::Save() {
    if (!savedNotification) return;
    SecurePlayerPrefs::SetString(kSavedKey,
                                 SerializeToString::XmlSerializeToString(*savedNotification));
}

void DailyPushNotification::Ini() {
    GenerateQuotes();
    engine::DelayedCalls::CallAfterRealtime(
        kSecondsPerDay, [this] { GenerateQuotes(); }, this);
    SecurePlayerPrefs::OnDeleteAllSaveData.Add(this, &DailyPushNotification::GenerateQuotes);
}

void DailyPushNotification::OnDestroy() {
    Singleton<DailyPushNotification>::OnDestroy();
    // Removal names the same object and method as the `Add` in `Ini`; the two must stay a matching
    // pair.
    SecurePlayerPrefs::OnDeleteAllSaveData.Remove(this, &DailyPushNotification::GenerateQuotes);
}

void DailyPushNotification::GenerateQuotes() {
    // The series on record, and the one this service planned (a wiped save store no longer
    // names it), are taken back.
    std::vector<std::int32_t> old = _pushNotificationIds;
    if (auto stored = SerializeToString::XmlDeserializeFromString<std::vector<std::int32_t>>(
            SecurePlayerPrefs::GetString(saveId, ""))) {
        old.insert(old.end(), stored->begin(), stored->end());
    }
    // The old series goes before the new one is planned, because its entries would otherwise
    // refuse the new dates under the spacing rule. An id may occur in both sources and is then
    // removed twice, the second pass finding no entry; the -1 of an unfilled slot is skipped by
    // the callee.
    for (std::int32_t id : old) PushNotification::RemoveLocalNotifications(id);
    // Each slot starts at -1, which is what stays stored when there are no quotes. A negative
    // `MaxNotification` counts as 0.
    _pushNotificationIds.assign(static_cast<std::size_t>(std::max(MaxNotification, 0)), -1);
    const int count = static_cast<int>(Quotes.size());
    // The quotes draw from a stream of their own, seeded by the clock, so that planning the
    // notifications leaves the game's own random draws as they are.
    std::mt19937 draw(static_cast<std::uint32_t>(engine::DateTime::UtcNow().Ticks() / 10'000));
    int previous = -1;
    for (std::size_t i = 0; i < _pushNotificationIds.size(); ++i) {
        if (count == 0) continue;
        int pick = std::uniform_int_distribution<int>(0, count - 1)(draw);
        // A repeat moves on to the next quote and wraps at the end: with 5 quotes, drawing 4 after
        // 4 gives (4 + 1) % 5 = 0. A single quote wraps back to itself. The initial -1 never
        // equals a draw, so the first pick stands.
        if (pick == previous) pick = (previous + 1) % count;
        previous = std::min(pick, count - 1);
        // Slot 0 is due in 2 days, slot 9 in 20. The calls are not forced, so a slot can come back
        // as -1 when another pending notification stands in the way; the dates rise with the
        // index, which keeps the series from blocking itself.
        _pushNotificationIds[i] = PushNotification::ScheduleLocalNotification(
            Quotes[static_cast<std::size_t>(previous)],
            engine::TimeSpan::FromDays(2.0 * static_cast<double>(i + 1)), IconType::DefaultIcon,
            false);
    }
    SecurePlayerPrefs::SetString(saveId,
                                 SerializeToString::XmlSerializeToString(_pushNotificationIds));
}

}  // namespace Quorvale::Notification
