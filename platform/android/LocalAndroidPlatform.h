#pragma once

#include <mutex>
#include <set>

#include "platform/android/IAndroidPlatform.h"
#include "platform/common/ServiceContext.h"

namespace platform::android {

// The desktop's answers. Permissions are held unless "platform.android.storage_permission_
// granted" is false (then a request grants them, unless a script refuses); the advertising
// identifier and tracking flag come from settings; notifications are appended as JSON lines
// to <data>/android/notifications.log; links are only logged ("OpenURL: <url>").
// Script operations: "android.RequestPermission" (fail = refuse; offThread honoured),
// "android.CheckPermissionAsync", "android.AdvertisingId" (fail = no answer text, error set),
// "android.Rationale", "android.OpenSettings", "android.Notifications" (fail = plug-in error).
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
    bool ShowPushNotification(const std::string& title, const std::string& body) override;

    // For tests and the desktop: grant or take back a permission.
    void SetPermission(const std::string& permission, bool granted);

private:
    // Decides a request (thread-safe); true when granted.
    bool Decide(const std::string& permission, const std::optional<Outcome>& outcome);
    bool AppendNotification(const nlohmann::json& entry);

    ServiceContext context_;
    std::mutex mutex_;
    std::set<std::string> granted_;
    bool defaultGranted_;
};

}  // namespace platform::android
