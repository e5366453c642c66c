#pragma once

#include <mutex>
#include <set>

#include "platform/android/IAndroidPlatform.h"
#include "platform/common/ServiceContext.h"

namespace platform::android {

// The desktop's answers. Permissions are held unless "platform.android.storage_permission_
// granted" is false (then a request grants them, unless a script refuses); the advertising
// identifier and tracking flag come from settings; notifications are appended as JSON lines
// to <data>/android/notifications.log and the pending ones (sent, scheduled, not cancelled; the
// desktop never fires them) are kept in <data>/android/pending_notifications.json; links are only
// logged ("OpenURL: <url>"). Script operations: "android.RequestPermission" (fail = refuse;
// offThread honoured), "android.CheckPermissionAsync", "android.AdvertisingId" (fail = no answer
// text, error set), "android.Rationale", "android.OpenSettings", "android.Notifications" (fail =
// plug-in error).
class LocalAndroidPlatform : public IAndroidPlatform {
public:
    explicit LocalAndroidPlatform(ServiceContext context);

    bool CheckPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission,
                               PermissionCallbacks callbacks) override;
    void CheckPermissionAsync(const std::string& permission,
                              std::function<void(const std::string&)> answer) override;
    void RequestPermission(const std::string& permission,
                           std::function<void(const std::string&)> answer) override;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
    bool OpenApplicationSettings() override;
    void RequestAdvertisingIdentifierAsync(
        std::function<void(const AdvertisingIdAnswer&)> answer) override;
    std::string PackageName() override;
    std::string DeviceModel() override;
    int SdkInt() override;
    bool IsNetworkReachable() override;
    bool IsAppInstalled(const std::string& package) override;
    void OpenURL(const std::string& url) override;
    bool InitializeNotifications() override;
    bool SendNotification(std::int64_t unixMs, const std::string& subject,
                          const std::string& message) override;
    bool ScheduleNotification(int id, std::int64_t unixMs, const std::string& subject,
                              const std::string& message) override;
    bool CancelNotification(int id) override;
    bool CancelAllNotifications() override;
    bool ShowPushNotification(const std::string& title, const std::string& body) override;

    // A notification waiting to be shown; id -1 for one sent without an id.
    struct PendingNotification {
        int id = -1;
        std::int64_t unixMs = 0;
        std::string subject;
        std::string message;
    };
    std::vector<PendingNotification> PendingNotifications() const;

    // For tests and the desktop: grant or take back a permission.
    void SetPermission(const std::string& permission, bool granted);

private:
    // Decides a request (thread-safe); true when granted.
    bool Decide(const std::string& permission, const std::optional<Outcome>& outcome);
    bool AppendNotification(const nlohmann::json& entry);
    // Changes the pending list (kept whole in its file); false when the plug-in fails.
    bool ChangePending(const nlohmann::json& logEntry,
                       const std::function<void(nlohmann::json& list)>& change);

    ServiceContext context_;
    std::mutex mutex_;
    std::set<std::string> granted_;
    bool defaultGranted_;
};

}  // namespace platform::android
