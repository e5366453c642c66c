/*
 * Answers the phone's calls on the desktop from settings, scripted outcomes and files in the data
 * folder. Permission results are worked out when the call is made and delivered later, through the
 * context or an off-thread post. Grants live in memory under a mutex. Notification calls append to
 * one log, and those that send, schedule or cancel then rewrite the pending list, which is read
 * from its file on each use and so carries over from one run to the next.
 */
#include "platform/android/LocalAndroidPlatform.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::android {
namespace {

// Field types expected in the device file, handed to JsonFile::Read; parsed once, on first use.
const nlohmann::json& DeviceShape() {
    static const auto shape = nlohmann::json::parse(R"({"advertising_id": "string"})");
    return shape;
}

const nlohmann::json& PendingShape() {
    static const auto shape = nlohmann::json::parse(
        R"([{"id": "int", "when": "long", "subject": "string", "message": "string"}])");
    return shape;
}

}  // namespace

// The storage setting is read once here, so changing it later does not affect this object.
LocalAndroidPlatform::LocalAndroidPlatform(ServiceContext context)
    : context_(std::move(context)),
      defaultGranted_(
          context_.settings.GetBool("platform.android.storage_permission_granted", true)) {}

bool LocalAndroidPlatform::CheckPermission(const std::string& permission) {
    std::lock_guard lock(mutex_);
    // While the default grant is on, every permission counts as held, whatever its name; otherwise
    // only the names in granted_ do.
    return defaultGranted_ || granted_.count(permission) > 0;
}

void LocalAndroidPlatform::SetPermission(const std::string& permission, bool granted) {
    std::lock_guard lock(mutex_);
    // Switching the default off makes the set decide for all permissions, not just this one. After
    // SetPermission("A", false), a permission "B" is held only if it was granted by name.
    defaultGranted_ = false;
    if (granted) {
        granted_.insert(permission);
    } else {
        granted_.erase(permission);
    }
}

bool LocalAndroidPlatform::Decide(const std::string& permission,
                                  const std::optional<Outcome>& outcome) {
    // Without a scripted failure the request is granted and remembered, so later checks see it. A
    // scripted failure takes nothing away: a permission already held, by name or by default, still
    // answers true.
    bool grant = !(outcome && outcome->fail);
    std::lock_guard lock(mutex_);
    if (grant) granted_.insert(permission);
    return grant || defaultGranted_ || granted_.count(permission) > 0;
}

void LocalAndroidPlatform::RequestUserPermission(const std::string& permission,
                                                 PermissionCallbacks callbacks) {
    auto outcome = context_.Scripted("android.RequestPermission");
    // A script can leave the request unanswered: neither callback runs, and since this comes
    // before Decide, no grant is recorded.
    if (outcome && outcome->never) return;
    bool grant = Decide(permission, outcome);
    auto delay = outcome ? outcome->delay : std::chrono::milliseconds(0);
    // As on the phone, the activity answers on a thread of its own.
    context_.dispatcher->PostOffThread(
        [permission, grant, callbacks = std::move(callbacks)] {
            // Exactly one of the two callbacks is chosen, and an empty one is skipped.
            auto& op = grant ? callbacks.granted : callbacks.denied;
            if (op) op(permission);
        },
        delay);
}

void LocalAndroidPlatform::CheckPermissionAsync(const std::string& permission,
                                                std::function<void(const std::string&)> answer) {
    auto outcome = context_.Scripted("android.CheckPermissionAsync");
    // The state is captured now, so a grant made before the answer arrives does not change it. A
    // scripted failure reports a refusal but leaves the stored grants alone.
    bool held = CheckPermission(permission) && !(outcome && outcome->fail);
    context_.Answer(outcome, {}, [answer = std::move(answer), held] {
        if (answer) answer(held ? kPermissionGranted : kPermissionDenied);
    });
}

void LocalAndroidPlatform::RequestPermission(const std::string& permission,
                                             std::function<void(const std::string&)> answer) {
    auto outcome = context_.Scripted("android.RequestPermission");
    if (outcome && outcome->never) return;
    // Decided before the answer is queued, so CheckPermission can already see the grant while the
    // caller still waits for its text.
    bool grant = Decide(permission, outcome);
    if (outcome) outcome->offThread = false;  // the plug-in's answers are messages to the loop
    context_.Answer(outcome, {}, [answer = std::move(answer), grant] {
        if (answer) answer(grant ? kPermissionGranted : kPermissionDenied);
    });
}

bool LocalAndroidPlatform::ShouldShowRequestPermissionRationale(const std::string&) {
    auto outcome = context_.Scripted("android.Rationale");
    // A script outcome overrides the setting in both directions: without fail it answers true even
    // if the setting is false.
    if (outcome) return !outcome->fail;
    return context_.settings.GetBool("platform.android.show_permission_rationale", true);
}

bool LocalAndroidPlatform::OpenApplicationSettings() {
    auto outcome = context_.Scripted("android.OpenSettings");
    if (outcome && outcome->fail) return false;
    engine::Log::Info("Android: opening the settings page of " + PackageName());
    return true;
}

void LocalAndroidPlatform::RequestAdvertisingIdentifierAsync(
    std::function<void(const AdvertisingIdAnswer&)> answer) {
    auto outcome = context_.Scripted("android.AdvertisingId");
    AdvertisingIdAnswer a;
    a.trackingEnabled = context_.settings.GetBool("platform.android.tracking_enabled", true);
    a.advertisingId = context_.settings.GetString("platform.android.advertising_id");
    // The stored identifier is used only when settings give none and tracking is on; with tracking
    // off the device file is neither read nor written.
    if (a.advertisingId.empty() && a.trackingEnabled) {
        // A stable identifier for this install, made once and kept in the data folder.
        auto path = context_.DataPath("android/device.json");
        auto doc = JsonFile::Read(path, nlohmann::json::object(), DeviceShape());
        if (!doc.value("advertising_id", std::string()).empty()) {
            a.advertisingId = doc["advertising_id"];
        } else {
            auto rd = [] { return UniqueWord(); };
            char buf[40];
            // Lays out a random UUID in groups of 8-4-4-4-12 hex digits. The fixed 4 and a fill
            // the version and variant places, and the masks keep the short groups at their width.
            // The 36 characters and the terminator fit in the 40 bytes.
            std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-a%03x-%08x%04x", rd(), rd() & 0xffff,
                          rd() & 0xfff, rd() & 0xfff, rd(), rd() & 0xffff);
            a.advertisingId = buf;
            doc["advertising_id"] = a.advertisingId;
            JsonFile::Write(path, doc);
        }
    }
    // Clears an identifier given in settings too, so a caller never gets one while tracking is
    // off.
    if (!a.trackingEnabled) a.advertisingId.clear();
    // A failure empties the identifier and sets the error but leaves trackingEnabled as
    // configured. An identifier made above stays in the file for the next request.
    if (outcome && outcome->fail) {
        a.advertisingId.clear();
        a.error = outcome->text.empty() ? "advertising identifier unavailable" : outcome->text;
    }
    context_.Answer(outcome, {}, [answer = std::move(answer), a] {
        if (answer) answer(a);
    });
}

std::string LocalAndroidPlatform::PackageName() {
    return context_.settings.GetString("platform.android.bundle_id", "com.saltreign.game");
}

std::string LocalAndroidPlatform::DeviceModel() {
    return context_.settings.GetString("platform.android.device_model", "Desktop");
}

int LocalAndroidPlatform::SdkInt() {
    return static_cast<int>(context_.settings.GetInt("platform.android.sdk_int", 0));
}

bool LocalAndroidPlatform::IsNetworkReachable() {
    return context_.settings.GetBool("platform.android.network_reachable", true);
}

bool LocalAndroidPlatform::IsAppInstalled(const std::string& package) {
    auto installed = context_.settings.GetStringList("platform.android.installed_packages");
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}

void LocalAndroidPlatform::OpenURL(const std::string& url) {
    engine::Log::Info("OpenURL: " + url);
}

// Adds one JSON line per call. The single script operation covers every notification call,
// including initialize and push; the result is also false when the log cannot be opened.
bool LocalAndroidPlatform::AppendNotification(const nlohmann::json& entry) {
    auto outcome = context_.Scripted("android.Notifications");
    if (outcome && outcome->fail) return false;
    std::ofstream out(context_.DataPath("android/notifications.log"), std::ios::app);
    out << engine::DumpJsonText(entry) << '\n';
    return static_cast<bool>(out);
}

bool LocalAndroidPlatform::InitializeNotifications() {
    return AppendNotification({{"call", "initialize"}});
}

// Logs first and then reads, changes and rewrites the whole list, so when the log step fails the
// pending file is untouched and `change` never runs. `change` edits the list in place.
bool LocalAndroidPlatform::ChangePending(const nlohmann::json& logEntry,
                                         const std::function<void(nlohmann::json&)>& change) {
    if (!AppendNotification(logEntry)) return false;
    auto path = context_.DataPath("android/pending_notifications.json");
    nlohmann::json list = JsonFile::Read(path, nlohmann::json::array(), PendingShape());
    // Content that is not an array is replaced by an empty list, since the callers' changes treat
    // it as one.
    if (!list.is_array()) list = nlohmann::json::array();
    change(list);
    return JsonFile::Write(path, list);
}

bool LocalAndroidPlatform::SendNotification(std::int64_t unixMs, const std::string& subject,
                                            const std::string& message) {
    nlohmann::json entry = {
        {"call", "sendNotification"}, {"when", unixMs}, {"subject", subject}, {"message", message}};
    return ChangePending(entry, [&](nlohmann::json& list) {
        // Entries without an id share -1, so several can wait together, and scheduling or
        // cancelling a different id leaves them in place.
        list.push_back({{"id", -1}, {"when", unixMs}, {"subject", subject}, {"message", message}});
    });
}

bool LocalAndroidPlatform::ScheduleNotification(int id, std::int64_t unixMs,
                                                const std::string& subject,
                                                const std::string& message) {
    nlohmann::json entry = {{"call", "scheduleNotification"},
                            {"id", id},
                            {"when", unixMs},
                            {"subject", subject},
                            {"message", message}};
    return ChangePending(entry, [&](nlohmann::json& list) {
        // Removing before adding keeps one entry per id and moves it to the end: with ids 3, 5
        // pending, scheduling 3 again leaves 5, 3. The default of -1 covers entries that lack an
        // id.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& e) { return e.value("id", -1) == id; }),
                   list.end());
        list.push_back({{"id", id}, {"when", unixMs}, {"subject", subject}, {"message", message}});
    });
}

// An id that is not pending is no error: the list is written back unchanged and the result is
// still true.
bool LocalAndroidPlatform::CancelNotification(int id) {
    return ChangePending({{"call", "cancelNotification"}, {"id", id}}, [&](nlohmann::json& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& e) { return e.value("id", -1) == id; }),
                   list.end());
    });
}

bool LocalAndroidPlatform::CancelAllNotifications() {
    // Replaces the whole list, so entries with id -1 go as well.
    return ChangePending({{"call", "cancelAllNotifications"}},
                         [](nlohmann::json& list) { list = nlohmann::json::array(); });
}

std::vector<LocalAndroidPlatform::PendingNotification> LocalAndroidPlatform::PendingNotifications()
    const {
    std::vector<PendingNotification> out;
    auto list = JsonFile::Read(context_.DataPath("android/pending_notifications.json"),
                               nlohmann::json::array(), PendingShape());
    if (!list.is_array()) return out;
    for (const auto& e : list) {
        // Skips elements that are not objects, because value() throws on them; missing fields take
        // the defaults given below.
        if (!e.is_object()) continue;
        out.push_back({e.value("id", -1), e.value("when", std::int64_t{0}),
                       e.value("subject", std::string()), e.value("message", std::string())});
    }
    return out;
}

bool LocalAndroidPlatform::ShowPushNotification(const std::string& title, const std::string& body) {
    // Only logged: it is shown at once, so it never enters the pending list.
    return AppendNotification({{"call", "push"}, {"title", title}, {"body", body}});
}

}  // namespace platform::android
