#pragma once

// Namespace platform::android: the phone's side of the game (runtime permissions, the
// advertising identifier, the bundle id, the game's notification and push plug-ins, links).

#include <cstdint>
#include <functional>
#include <string>

namespace platform::android {

inline constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
// The plug-in's answer text for a granted permission; any other answer means refused.
inline constexpr const char* kPermissionGranted = "PERMISSION_GRANTED";
inline constexpr const char* kPermissionDenied = "PERMISSION_DENIED";

// The permission answer object the activity-level request takes: one operation per outcome,
// each given the permission's name. Called on a platform thread, as on the phone: callers
// queue the work for the main loop themselves.
struct PermissionCallbacks {
    std::function<void(const std::string& permission)> granted;
    std::function<void(const std::string& permission)> denied;
};

struct AdvertisingIdAnswer {
    std::string advertisingId;  // empty when tracking is off or the platform has none
    bool trackingEnabled = false;
    std::string error;
};

class IAndroidPlatform {
public:
    virtual ~IAndroidPlatform() = default;

    // Runtime permissions. CheckPermission answers at once.
    virtual bool CheckPermission(const std::string& permission) = 0;
    // The activity's request: the answer comes on a platform thread through `callbacks`.
    virtual void RequestUserPermission(const std::string& permission,
                                       PermissionCallbacks callbacks) = 0;
    // The permission plug-in's asynchronous check and request: the answer text
    // (kPermissionGranted or another text) arrives on the main loop.
    virtual void CheckPermissionAsync(const std::string& permission,
                                      std::function<void(const std::string& message)> answer) = 0;
    virtual void RequestPermission(const std::string& permission,
                                   std::function<void(const std::string& message)> answer) = 0;
    // False when the platform fails (as an Android error would); the caller logs and goes on.
    virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
    // Opens this app's settings page. False when it cannot be opened.
    virtual bool OpenApplicationSettings() = 0;

    // The advertising identifier, asked asynchronously; the answer arrives on the main loop.
    virtual void RequestAdvertisingIdentifierAsync(
        std::function<void(const AdvertisingIdAnswer&)> answer) = 0;

    virtual std::string PackageName() = 0;  // the bundle id
    virtual std::string DeviceModel() = 0;
    virtual int SdkInt() = 0;  // "android.os.Build$VERSION" SDK_INT; 0 off the phone
    virtual bool IsNetworkReachable() = 0;
    virtual bool IsAppInstalled(const std::string& package) = 0;
    virtual void OpenURL(const std::string& url) = 0;

    // The local-notification plug-in: "initialize" and "sendNotification"(Unix ms, subject,
    // message). False when the plug-in fails; the caller logs "Exception: ...".
    virtual bool InitializeNotifications() = 0;
    virtual bool SendNotification(std::int64_t unixMs, const std::string& subject,
                                  const std::string& message) = 0;
    // The same plug-in's numbered notifications: "scheduleNotification"(id, Unix ms, subject,
    // message) replaces a pending one of the same id; "cancelNotification"(id) and
    // "cancelAllNotifications" take pending ones back (cancel-all also those sent without an
    // id). False when the plug-in fails or has no such call.
    virtual bool ScheduleNotification(int id, std::int64_t unixMs, const std::string& subject,
                                      const std::string& message) {
        return false;
    }
    virtual bool CancelNotification(int id) { return false; }
    virtual bool CancelAllNotifications() { return false; }
    // The push plug-in's "sendNotification"(title, body): shows a notification now.
    virtual bool ShowPushNotification(const std::string& title, const std::string& body) = 0;
};

}  // namespace platform::android
