/*
 * Keeps a static store of notification records, pressed ids and shown ids, and lets one live panel
 * draw it as rows, a pop-up and a log window. AddNotification writes the store first and then asks
 * the panel, if there is one, for a row and a pop-up; without a panel the id waits in popUpQueue
 * until OnEnable drains it. GetNotification is the one place that makes rows, and each call
 * refreshes the row from its stored record. Presses on rows arrive at OnNotificationItemClick,
 * which folds the other rows, while ShowLog opens and closes the log window.
 */
#include "game/presentation/text/NotificationLogUI.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/presentation/text/IQuestLogToggle.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::UI {
namespace {

using Quorvale::Serialize::SerializeToString;

bool LogContains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Erase(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// An id added through here is entered once, which matters because Erase removes just the first
// match.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!LogContains(list, id)) list.push_back(id);
}

// A saved id list: a JSON array of strings. A missing key or empty text is an empty list; text
// that is not such an array (a damaged local or cloud copy) is logged and read as empty.
std::unique_ptr<std::vector<std::string>> LoadList(const char* key) {
    const std::string text = SecurePlayerPrefs::GetString(key, "");
    auto list = std::make_unique<std::vector<std::string>>();
    if (text.empty()) return list;
    auto parsed = SerializeToString::JsonDeserializeFromString<std::vector<std::string>>(text);
    if (!parsed) {
        // The damaged text stays in the save store until the next SaveNotificationCache writes the
        // list held in memory over it.
        engine::Log::Error(std::string("NotificationLogUI: the saved list \"") + key +
                           "\" is not a JSON array of ids; it reads as empty");
        return list;
    }
    *list = std::move(*parsed);
    return list;
}

std::string LogLocalised(const std::string& key) {
    return key.empty() ? std::string() : engine::LocalizationManager::GetTranslation(key);
}

}  // namespace

// ---- the static store ----

std::vector<std::string>& NotificationLogUI::CheckedNotifications() {
    // Loaded once; after that callers change the list in memory through the returned reference.
    // That reference ends with the next SetCheckedNotifications, which replaces the vector object.
    if (!_CheckNotifications) _CheckNotifications = LoadList(CheckedNotificationsKey);
    return *_CheckNotifications;
}

// Changes the list in memory alone; it reaches the save store with the next SaveNotificationCache.
void NotificationLogUI::SetCheckedNotifications(std::vector<std::string> value) {
    _CheckNotifications = std::make_unique<std::vector<std::string>>(std::move(value));
}

std::vector<std::string>& NotificationLogUI::ShowedNotifications() {
    if (!_ShowedNotifications) _ShowedNotifications = LoadList(ShowedNotificationsKey);
    return *_ShowedNotifications;
}

void NotificationLogUI::SetShowedNotifications(std::vector<std::string> value) {
    _ShowedNotifications = std::make_unique<std::vector<std::string>>(std::move(value));
}

// Goes through the accessors, so a list that nobody has read yet is loaded before it is written,
// and saved ids are not replaced by an empty list. The records and popUpQueue are not saved.
void NotificationLogUI::SaveNotificationCache() {
    SecurePlayerPrefs::SetString(CheckedNotificationsKey,
                                 SerializeToString::JsonSerializeToString(CheckedNotifications()));
    SecurePlayerPrefs::SetString(ShowedNotificationsKey,
                                 SerializeToString::JsonSerializeToString(ShowedNotifications()));
}

// Null means that the id is unknown or that its record is null.
std::shared_ptr<NotificationBase> NotificationLogUI::Queued(const std::string& ID) {
    for (const auto& [id, record] : queue) {
        if (id == ID) return record;
    }
    return nullptr;
}

// The id is not marked as shown yet, so its pop-up is still due when a panel is enabled.
void NotificationLogUI::QueuePopUp(const std::string& ID) {
    AddOnce(popUpQueue, ID);
    SaveNotificationCache();
}

void NotificationLogUI::AddNotification(const std::string& ID,
                                        const INotification& scriptableObject, bool canOverride,
                                        bool showPopUp) {
    AddNotification(ID, scriptableObject.Notification(), canOverride, showPopUp);
}

// A known id is left as it is unless canOverride is set; then its record is swapped in place and
// keeps its position in the queue. Each path ends with a save of the id lists.
void NotificationLogUI::AddNotification(const std::string& ID,
                                        const std::shared_ptr<NotificationBase>& notification,
                                        bool canOverride, bool showPopUp) {
    NotificationLogUI* panel = _instance;
    auto queued = std::find_if(queue.begin(), queue.end(),
                               [&](const auto& entry) { return entry.first == ID; });
    if (queued != queue.end()) {
        if (!canOverride) return SaveNotificationCache();
        queued->second = notification;
        if (!showPopUp) return SaveNotificationCache();
        if (!panel) return QueuePopUp(ID);
        panel->GetNotification(ID)->SetNotification(ID, notification);
        panel->ShowNotificationPopUp(ID, notification, PopUpTime, false);
        return SaveNotificationCache();
    }
    // The record is stored before the row is asked for: GetNotification answers an id it cannot
    // find by adding an empty record with a pop-up of its own.
    queue.emplace_back(ID, notification);
    if (panel) panel->GetNotification(ID);
    if (!showPopUp) return SaveNotificationCache();
    if (!panel) return QueuePopUp(ID);
    panel->ShowNotificationPopUp(ID, notification, PopUpTime, false);
    SaveNotificationCache();
}

void NotificationLogUI::RemoveNotification(const std::string& ID) {
    auto queued = std::find_if(queue.begin(), queue.end(),
                               [&](const auto& entry) { return entry.first == ID; });
    if (queued != queue.end()) {
        // Both marks go with the record, so the same id added later gets its pop-up again. An id
        // still in popUpQueue stays there, and OnEnable skips it because Queued no longer finds
        // it.
        Erase(ShowedNotifications(), ID);
        Erase(CheckedNotifications(), ID);
        queue.erase(queued);
        SaveNotificationCache();
    } else if (Erase(ShowedNotifications(), ID)) {
        // An id can be marked as shown without a record: HandleDefaultNotifications shows the
        // quest pop-ups without storing them.
        SaveNotificationCache();
    }
    NotificationLogUI* panel = _instance;
    if (!panel) return;
    auto row = panel->notifications.find(ID);
    if (row == panel->notifications.end() || !row->second) return;
    // If the removed row is the unfolded one, the log window and the quest log close first. The
    // map entry stays, so a later add of the id uses the same row while it lives.
    if (row->second.Get() == panel->currentNotification.Get()) {
        panel->ShowAndHideNotificationItems(true);
    }
    row->second->ResetNotification();
}

// ---- the panel ----

void NotificationLogUI::Awake() {
    // The first live panel holds the static pointer. A second one turns itself off, and OnEnable
    // turns it away as well.
    if (_instance && engine::IsAlive(_instance) && _instance != this) {
        SetEnabled(false);
        return;
    }
    _instance = this;
    // Page sets may have gone up before this panel existed, so the pop-up takes its state from
    // pagesUp at once.
    HoldPopUpUnderPages();
}

void NotificationLogUI::PagesShown(const void* pageSet, bool shown) {
    const auto at = std::find(pagesUp.begin(), pagesUp.end(), pageSet);
    // Equal means that nothing changes: a set shown twice is entered once, and hiding a set that
    // is not up does nothing. With sets A and B up, hiding A leaves the pop-up hidden until B goes
    // too.
    if (shown == (at != pagesUp.end())) return;
    if (shown)
        pagesUp.push_back(pageSet);
    else
        pagesUp.erase(at);
    if (_instance) _instance->HoldPopUpUnderPages();
}

void NotificationLogUI::HoldPopUpUnderPages() {
    if (engine::CanvasGroup* group = PopUp.Get()) group->gameObject()->SetActive(pagesUp.empty());
}

void NotificationLogUI::OnDestroy() {
    // A second panel that was turned away must not clear the pointer to the live one.
    if (_instance == this) _instance = nullptr;
}

void NotificationLogUI::OnEnable() {
    if (_instance != this) return;
    HandleDefaultNotifications();
    // Walks a copy, because making a row can lead back into AddNotification, and a growing queue
    // would invalidate the loop's iterators.
    const auto entries = queue;
    for (const auto& [id, record] : entries) {
        if (!notifications.count(id) || !notifications[id]) GetNotification(id);
    }
    const std::vector<std::string> waiting = std::move(popUpQueue);
    popUpQueue.clear();
    for (const std::string& id : waiting) {
        if (auto record = Queued(id)) ShowNotificationPopUp(id, record, PopUpTime, false);
    }
    UpdateListLayout();
}

void NotificationLogUI::HandleDefaultNotifications() {
    // The version is stored by the row's action and not here, so the entry counts as new at each
    // enable until OnActivate has run. With nothing stored, the default "None" differs from the
    // version and also counts as updated.
    const std::string version = engine::Application::version();
    const bool updated = engine::PlayerPrefs::GetString(UpdateLogKey, "None") != version;
    if (updated) {
        Erase(ShowedNotifications(), WhatsNewId);
        Erase(CheckedNotifications(), WhatsNewId);
    } else {
        AddOnce(ShowedNotifications(), WhatsNewId);
        AddOnce(CheckedNotifications(), WhatsNewId);
    }
    if (!UpdateLogBase) UpdateLogBase = std::make_shared<NotificationBase>();
    // The action is in place before the row first draws, so its button shows at once.
    engine::Ref<NotificationLogUI> self(this);
    // The record sits in the static queue and can outlive this panel, so the action holds a Ref
    // and tests it. The version is stored even when the panel is gone.
    UpdateLogBase->OnActivate = [self, version] {
        if (self) self->ShowLog(WhatsNewId);
        engine::PlayerPrefs::SetString(UpdateLogKey, version);
        engine::PlayerPrefs::Save();
    };
    // Overrides, because the queue may still hold the record of an earlier panel, whose action
    // refers to that panel.
    AddNotification(WhatsNewId, UpdateLogBase, true, false);
    if (NotificationItem* row = GetNotification(WhatsNewId)) {
        row->IsNew = updated;
        row->UpdateGraphic();
    }
    // Both quest pop-ups pass the once-per-id check. If both are due, the main quest's comes
    // second and takes over the single pop-up object.
    if (_quests && _quests->CheckStoryQuest() && StoryQuestLogBase) {
        ShowNotificationPopUp(StartStoryQuestId, StoryQuestLogBase, PopUpTime, false);
    }
    if (_quests && _quests->CheckMainQuest() && MainQuestLogBase) {
        ShowNotificationPopUp(StartMainQuestId, MainQuestLogBase, PopUpTime, false);
    }
}

NotificationItem* NotificationLogUI::GetNotification(const std::string& ID) {
    NotificationItem* row = nullptr;
    if (auto found = notifications.find(ID); found != notifications.end()) row = found->second;
    // A missing entry and an entry whose row is gone both lead to a new row at the top of the
    // list. OnClick is connected only here, so refreshing a row does not add a second handler.
    if (!row) {
        engine::GameObject* go =
            engine::Object::Instantiate(NotificationItemTemplate, NotificationList.Get(), false);
        row = go ? go->GetComponent<NotificationItem>() : nullptr;
        if (!row) {
            engine::Log::Error("NotificationLogUI: the row template has no NotificationItem");
            if (go) engine::Object::Destroy(go);
            return nullptr;
        }
        go->transform()->SetAsFirstSibling();
        UpdateListLayout();
        row->OnClick.Add(this, &NotificationLogUI::OnNotificationItemClick);
        // The row must be in the map before AddNotification runs below: that calls back into this
        // method for the same id and would otherwise make a second row.
        notifications[ID] = row;
    }
    if (!Queued(ID)) AddNotification(ID, std::make_shared<NotificationBase>(), true, true);
    row->SetNotification(ID, Queued(ID));
    return row;
}

engine::GameObject* NotificationLogUI::ShowLog(const std::string& ID,
                                               const engine::Template& content) {
    return ShowLog(GetNotification(ID), content);
}

// Works as a toggle: a row other than the current one opens its log, while the current row or null
// closes the window. Content passed in wins over the template in the row's record.
engine::GameObject* NotificationLogUI::ShowLog(NotificationItem* row,
                                               const engine::Template& content) {
    engine::Template shown;
    bool show = false;
    if (row && row != currentLogItem.Get()) {
        currentLogItem = row;
        shown = content ? content
                        : (row->NotificationInfo ? row->NotificationInfo->NotificationWindowTemplate
                                                 : engine::Template());
        show = true;
        row->SetArrowAngle(90);
    } else {
        if (row) row->SetArrowAngle(-90);
        currentLogItem = nullptr;
    }
    return logWindow ? logWindow->ShowLog(row, shown, show) : nullptr;
}

void NotificationLogUI::ShowNotificationPopUp(const std::string& ID,
                                              const std::shared_ptr<NotificationBase>& notification,
                                              float displayTime, bool forceShow) {
    // The id is marked and saved before anything is drawn, so it counts as shown even when PopUp
    // is not set. With forceShow a known id is shown again without a second entry.
    std::vector<std::string>& shown = ShowedNotifications();
    if (!LogContains(shown, ID)) {
        shown.push_back(ID);
    } else if (!forceShow) {
        return;
    }
    SaveNotificationCache();
    ShowNotificationPopUp(ID, notification ? notification->Icon : nullptr,
                          notification ? LogLocalised(notification->Title) : std::string(),
                          displayTime);
}

void NotificationLogUI::ShowNotificationPopUp(const std::string& /*ID*/,
                                              const std::shared_ptr<engine::Sprite>& icon,
                                              const std::string& text, float displayTime) {
    engine::CanvasGroup* group = PopUp.Get();
    if (group) {
        // One pop-up object serves all notifications, so the fades of the one before have to go.
        // Otherwise, when a second pop-up comes 4 s into a 10 s one, the old fade-out would start
        // after 6 s of the new one.
        engine::tween::Tweens::Kill(group);
        if (PopUpIcon) {
            PopUpIcon->gameObject()->SetActive(static_cast<bool>(icon));
            PopUpIcon->SetSprite(icon);
        }
        if (auto* label = group->gameObject()->GetComponentInChildren<engine::Text>(true)) {
            label->SetText(text);
        }
        if (PopUpButton) PopUpButton->SetInteractable(true);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        // Both fades are started together and the second waits for displayTime. From alpha 0 at 1
        // per second, a 10 s pop-up is full after 1 s, starts to fade at 10 s and is gone at 11 s.
        engine::tween::Fade(group, 1, PopUpFadeSpeed).SetSpeedBased().SetUpdate(true);
        engine::Ref<engine::CanvasGroup> fading(group);
        engine::Ref<UIButton> button = PopUpButton;
        engine::tween::Fade(group, 0, PopUpFadeSpeed)
            .SetSpeedBased()
            .SetDelay(displayTime)
            .SetUpdate(true)
            .OnComplete([fading, button] {
                if (button) button->SetInteractable(false);
                if (fading) {
                    fading->SetInteractable(false);
                    fading->SetBlocksRaycasts(false);
                }
            });
    }
    // Raised outside the group check, so listeners are told even without a pop-up object.
    OnNotification.Invoke(displayTime);
}

void NotificationLogUI::OnPopUpClick() {
    if (engine::CanvasGroup* group = PopUp.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        // This also drops the waiting fade-out together with its OnComplete, which is why input is
        // switched off by hand above.
        engine::tween::Tweens::Kill(group);
        engine::tween::Fade(group, 0, PopUpFadeSpeed).SetSpeedBased().SetUpdate(true);
    }
    // ToggleQuestLog flips the state, so it is called only while the quest log is closed;
    // CloseQuestLog makes the opposite check.
    if (auto* questLog = gameObject()->GetComponent<IQuestLogToggle>();
        questLog && !questLog->GetToggle()) {
        questLog->ToggleQuestLog();
    }
    if (auto* pages = gameObject()->GetComponentInChildren<UISwitchMenu>(true)) {
        pages->SetSelection(1);
    }
}

void NotificationLogUI::CloseQuestLog() {
    if (auto* questLog = gameObject()->GetComponent<IQuestLogToggle>();
        questLog && questLog->GetToggle()) {
        questLog->ToggleQuestLog();
    }
}

// An id without a live row is ignored; no row is made for it.
void NotificationLogUI::SetNotificationNewState(const std::string& ID, bool state) {
    auto found = notifications.find(ID);
    if (found == notifications.end() || !found->second) return;
    found->second->IsNew = state;
    found->second->UpdateGraphic();
}

void NotificationLogUI::ShowAndHideNotificationItems(bool hideAll) {
    if (hideAll) {
        // Cleared before the loop, so that no row is spared from folding.
        currentNotification = nullptr;
        ShowLog(static_cast<NotificationItem*>(nullptr));
        CloseQuestLog();
    }
    for (auto& [id, ref] : notifications) {
        NotificationItem* row = ref.Get();
        if (!row || row == currentNotification.Get()) continue;
        if (row->FoldOut) {
            row->SetFold(false);
        } else {
            // ShowLog turns a row's arrow without unfolding the row, so a folded row may still
            // need its arrow turned back.
            row->SetArrowAngle(-90);
        }
    }
}

// Unlike ShowAndHideNotificationItems(true), this leaves the quest log as it is. With no current
// row, the last call folds all rows.
void NotificationLogUI::ClearCurrentLogItem() {
    currentNotification = nullptr;
    currentLogItem = nullptr;
    ShowLog(static_cast<NotificationItem*>(nullptr));
    ShowAndHideNotificationItems(false);
}

// Counts rows and not records: of 5 rows with 3 new ones, 1 of those inactive, the count is 2.
// Also writes the id lists, so a caller that has just changed them need not save.
void NotificationLogUI::UpdateNewCount() {
    int count = 0;
    for (const auto& [id, row] : notifications) {
        if (row && row->IsNew && row->Active()) ++count;
    }
    SetNotificationCount.Invoke(count);
    SaveNotificationCache();
}

void NotificationLogUI::UpdateListLayout() {
    if (!NotificationList) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(NotificationList.Get())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

// Pressing A makes it current and folds the others; pressing B then folds A; pressing B again
// leaves no current row, so B folds too. An open log that belongs to another row is closed first,
// by passing that row to ShowLog a second time.
void NotificationLogUI::OnNotificationItemClick(NotificationItem* row) {
    if (currentLogItem && currentLogItem.Get() != row) ShowLog(currentLogItem.Get());
    currentNotification = currentNotification.Get() == row ? nullptr : row;
    ShowAndHideNotificationItems(false);
}

}  // namespace Quorvale::UI
