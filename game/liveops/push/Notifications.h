#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace platform::android {
class IAndroidPlatform;
}

// The front over the game's notification plug-in: it initialises the plug-in and hands it due
// times in Unix milliseconds with a title and a text. Plug-in failures are logged, never thrown.
class Notifications {
public:
    static engine::DateTime UnixStartTime;

    static void Initialize();
    static void ScheduleLocalNotification(const engine::DateTime& when, const std::string& body,
                                          const std::string& title);
    static std::int64_t TimeMillis(const engine::DateTime& d);
    static void SendNotification(std::int64_t when, const std::string& subject,
                                 const std::string& message);
    // A numbered notification, replacing a pending one of the same id.
    static void SendNotification(int id, std::int64_t when, const std::string& subject,
                                 const std::string& message);
    static void RemoveLocalNotification(int id);
    static void RemoveAllLocalNotifications();

    // The plug-in's platform; the game's own unless set (tests).
    static void SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform);
    static platform::android::IAndroidPlatform& Platform();
};
