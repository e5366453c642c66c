#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TimeSpan.h"
#include "engine/serial/Fields.h"
#include "game/foundation/core/Singleton.h"

namespace Quorvale::Notification {

// A pending notification for the spacing rule: its id and due time (UTC ticks).
struct SavedNotification {
    std::int32_t Id = 0;
    std::int64_t Time = 0;
    SALTREIGN_RECORD("Quorvale.Notification.SavedNotification", Id, Time)
};

enum class IconType {
    DefaultIcon = 0,
    MineIcon = 1,
    ShipIcon = 2,
    TreasureIcon = 3,
    SpinWheelIcon = 4,
    GoldIcon = 5,
};

// The scheduling service the game calls: schedule after a waiting time, cancel one, cancel
// all, and the spacing rule over the saved list of pending numbered notifications.
class PushNotification {
public:
    static constexpr int AllowedTime = 2;  // hours between two pending notifications

    static bool versionChecked;
    static bool notificationsEnabled;

    // Schedules `title` / `body` at now (UTC) + waitTime. No id is kept.
    static void ScheduleLocalNotification(const std::string& title, const std::string& body,
                                          engine::TimeSpan waitTime);
    // Schedules a numbered notification and records it in the saved list; answers its id.
    // Without `forceNotification` a notification that breaks the spacing rule is not
    // scheduled (-1).
    static int ScheduleLocalNotification(const std::string& message, engine::TimeSpan waitTime,
                                         IconType iconType, bool forceNotification);
    static void RemoveLocalNotifications(int id);
    static void RemoveAllLocalNotifications();
    static void CheckVersion();
    static bool CanDoPushNotification(engine::TimeSpan waitTime);
    static void Load();
    static void Save();

    static const std::vector<SavedNotification>& Saved();
    // Forgets the list in memory, and the push bridge's and push rewards' statics (tests).
    static void ResetForTests();

private:
    static std::unique_ptr<std::vector<SavedNotification>> savedNotification;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

// Plans a series of re-engagement notifications carrying quotes: `MaxNotification` of them,
// two days apart, never the same quote twice in a row. The series is planned again a day
// after the service starts and whenever the save store is wiped.
class DailyPushNotification : public Singleton<DailyPushNotification> {
public:
    static constexpr const char* saveId = "DailyPushNotification";

    std::vector<std::string> Quotes;
    std::vector<std::int32_t> _pushNotificationIds;
    std::int32_t MaxNotification = 10;

    void GenerateQuotes();
    void OnDestroy() override;

protected:
    void Ini() override;
};

}  // namespace Quorvale::Notification

SALTREIGN_ENUM(Quorvale::Notification::IconType, "Quorvale.Notification.IconType",
               {Quorvale::Notification::IconType::DefaultIcon, "DefaultIcon"},
               {Quorvale::Notification::IconType::MineIcon, "MineIcon"},
               {Quorvale::Notification::IconType::ShipIcon, "ShipIcon"},
               {Quorvale::Notification::IconType::TreasureIcon, "TreasureIcon"},
               {Quorvale::Notification::IconType::SpinWheelIcon, "SpinWheelIcon"},
               {Quorvale::Notification::IconType::GoldIcon, "GoldIcon"})
