#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/text/ILogUIWindow.h"
#include "game/presentation/text/INotification.h"
#include "game/presentation/text/IQuestAvailability.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/text/NotificationItem.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// The notification log, a panel beside the quest log. Notifications are added and removed by
// id from anywhere, also while no panel exists: the store of notifications and the ids whose
// pop-up waits for a panel are static; the panel makes its rows from them when it is enabled.
// A new notification shows a pop-up for 10 s once per id (again only after the id was removed),
// a row is new until the player presses it, and the count of new rows drives the log button's
// badge. The pressed ids ("CheckedNotifications") and the ids whose pop-up was shown
// ("ShowedNotifications") are saved in the save store as JSON arrays of ids; a saved list that
// does not read as one is logged and read as empty.
class NotificationLogUI : public engine::Behaviour {
public:
    static constexpr const char* CheckedNotificationsKey = "CheckedNotifications";
    static constexpr const char* ShowedNotificationsKey = "ShowedNotifications";
    static constexpr const char* UpdateLogKey = "UpdateLog";  // plain preference
    static constexpr const char* WhatsNewId = "whatsNew";
    static constexpr const char* StartMainQuestId = "startMainQuest";
    static constexpr const char* StartStoryQuestId = "startStoryQuest";
    static constexpr float PopUpTime = 10;      // s every pop-up of the log shows
    static constexpr float PopUpFadeSpeed = 1;  // alpha per second, real time

    engine::Ref<engine::Transform> NotificationList;  // parent of the rows (a layout group)
    engine::Template NotificationItemTemplate;
    engine::Ref<NotificationItem> currentNotification;  // the row that stays unfolded
    std::map<std::string, engine::Ref<NotificationItem>> notifications;
    engine::Ref<engine::CanvasGroup> PopUp;
    engine::Ref<engine::Image> PopUpIcon;
    engine::Ref<UIButton> PopUpButton;
    engine::Ref<ILogUIWindow> logWindow;
    engine::Ref<NotificationItem> currentLogItem;
    std::shared_ptr<NotificationBase> UpdateLogBase;
    std::shared_ptr<NotificationBase> MainQuestLogBase;
    std::shared_ptr<NotificationBase> StoryQuestLogBase;

    // The live panel; none while no panel exists.
    static NotificationLogUI* instance() { return _instance; }
    // Raised with the display time whenever a pop-up is shown.
    static inline engine::Event<float> OnNotification;
    SALTREIGN_RESET_MEMBER_IN(Events, OnNotification, OnNotification.Clear());
    // Raised with the number of new rows.
    static inline engine::Event<int> SetNotificationCount;
    SALTREIGN_RESET_MEMBER_IN(Events, SetNotificationCount, SetNotificationCount.Clear());

    static void AddNotification(const std::string& ID,
                                const std::shared_ptr<NotificationBase>& notification,
                                bool canOverride, bool showPopUp);
    static void AddNotification(const std::string& ID, const INotification& scriptableObject,
                                bool canOverride, bool showPopUp);
    static void RemoveNotification(const std::string& ID);
    static void SaveNotificationCache();
    // The pressed and the shown lists, loaded from the save store on first use.
    static std::vector<std::string>& CheckedNotifications();
    static void SetCheckedNotifications(std::vector<std::string> value);
    static std::vector<std::string>& ShowedNotifications();
    static void SetShowedNotifications(std::vector<std::string> value);
    // Every notification by id, in the order they were added.
    static const std::vector<std::pair<std::string, std::shared_ptr<NotificationBase>>>& Queue() {
        return queue;
    }
    static std::shared_ptr<NotificationBase> Queued(const std::string& ID);
    // The ids whose pop-up waits for a panel.
    static const std::vector<std::string>& PopUpQueue() { return popUpQueue; }
    // Where the log asks whether a main or story quest has just become available (the quests'
    // manager sets itself here); none answers no.
    static void SetQuestAvailability(IQuestAvailability* quests) { _quests = quests; }
    static IQuestAvailability* QuestAvailability() { return _quests; }
    // A place's explanation pages stand where the pop-ups do: while a set of them is up, the
    // pop-up waits under it (hidden; what it tells is in the log either way). Page sets say
    // when they show and hide.
    static void PagesShown(const void* pageSet, bool shown);

    NotificationItem* GetNotification(const std::string& ID);
    engine::GameObject* ShowLog(NotificationItem* row, const engine::Template& content = {});
    engine::GameObject* ShowLog(const std::string& ID, const engine::Template& content = {});
    void ShowNotificationPopUp(const std::string& ID,
                               const std::shared_ptr<NotificationBase>& notification,
                               float displayTime, bool forceShow);
    void ShowNotificationPopUp(const std::string& ID, const std::shared_ptr<engine::Sprite>& icon,
                               const std::string& text, float displayTime);
    void OnPopUpClick();
    void SetNotificationNewState(const std::string& ID, bool state);
    void ShowAndHideNotificationItems(bool hideAll);
    void ClearCurrentLogItem();
    void UpdateNewCount();
    void UpdateListLayout();
    void OnNotificationItemClick(NotificationItem* row);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandleDefaultNotifications();
    void CloseQuestLog();
    static void QueuePopUp(const std::string& ID);
    void HoldPopUpUnderPages();

    static inline NotificationLogUI* _instance = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
    static inline std::vector<std::pair<std::string, std::shared_ptr<NotificationBase>>> queue;
    SALTREIGN_RESET_MEMBER(queue, queue.clear());
    // The pressed and shown lists are read again from the next save store.
    static inline std::unique_ptr<std::vector<std::string>> _CheckNotifications;
    SALTREIGN_RESET_MEMBER(_CheckNotifications, _CheckNotifications.reset());
    static inline std::unique_ptr<std::vector<std::string>> _ShowedNotifications;
    SALTREIGN_RESET_MEMBER(_ShowedNotifications, _ShowedNotifications.reset());
    static inline std::vector<std::string> popUpQueue;
    SALTREIGN_RESET_MEMBER(popUpQueue, popUpQueue.clear());
    static inline IQuestAvailability* _quests = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, _quests, _quests = nullptr);
    static inline std::vector<const void*> pagesUp;
    SALTREIGN_RESET_MEMBER(pagesUp, pagesUp.clear());
};

}  // namespace Quorvale::UI
