/*
 * Draws one log row from its NotificationBase record and handles its presses. The setters fill or
 * replace the record, work out IsNew from the log's list of checked ids, and end in UpdateGraphic,
 * which redraws the row and then has the log refresh its layout and new count. A press records the
 * id as checked, then either folds the row or runs the record's action, and last raises OnClick
 * and redraws.
 */
#include "game/presentation/text/NotificationItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/text/NotificationLogUI.h"

namespace Quorvale::UI {
namespace {

std::string Localised(const std::string& key) {
    return key.empty() ? std::string() : engine::LocalizationManager::GetTranslation(key);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void NotificationItem::Awake() {
    if (Button) Button->onClick.AddListener([this] { OnClick.Invoke(this); });
}

void NotificationItem::OnEnable() {
    // The record holds localisation keys, so a language change only needs a redraw to translate
    // them again.
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &NotificationItem::UpdateGraphic);
}

void NotificationItem::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &NotificationItem::UpdateGraphic);
}

void NotificationItem::SetNotification(const std::string& id,
                                       std::shared_ptr<NotificationBase> record) {
    Id = id;
    NotificationInfo = std::move(record);
    SetActive(true);
    IsNew = !Contains(NotificationLogUI::CheckedNotifications(), id);
    UpdateGraphic();
}

// Writes into the record the row already holds, so everyone sharing that record sees the new
// values; a fresh one is made only when the row has none. The last argument is ignored: the
// checked ids decide IsNew.
void NotificationItem::SetNotification(const std::string& id, const std::string& Title,
                                       const std::string& FoldOutText,
                                       std::shared_ptr<engine::Sprite> Icon,
                                       std::function<void()> actions, const std::string& buttonText,
                                       const engine::Template& windowTemplate, bool active,
                                       bool /*isNew*/) {
    Id = id;
    if (!NotificationInfo) NotificationInfo = std::make_shared<NotificationBase>();
    NotificationInfo->Title = Title;
    NotificationInfo->FoldOutText = FoldOutText;
    NotificationInfo->Icon = std::move(Icon);
    NotificationInfo->IconScale = 1;
    NotificationInfo->OnActivate = std::move(actions);
    NotificationInfo->ButtonText = buttonText;
    NotificationInfo->NotificationWindowTemplate = windowTemplate;
    SetActive(active);
    IsNew = !Contains(NotificationLogUI::CheckedNotifications(), id);
    UpdateGraphic();
}

// Empty strings, a null icon, and an empty action or template mean "keep the current value", so
// this call can change a field but not clear it. Returns false, with nothing changed, for a row
// without a record.
bool NotificationItem::UpdateNotification(bool /*isNew*/, const std::string& Title,
                                          const std::string& FoldOutText,
                                          std::shared_ptr<engine::Sprite> Icon,
                                          std::function<void()> actions,
                                          const std::string& buttonText,
                                          const engine::Template& windowTemplate) {
    if (!NotificationInfo) return false;
    if (!Title.empty()) NotificationInfo->Title = Title;
    if (!FoldOutText.empty()) NotificationInfo->FoldOutText = FoldOutText;
    if (Icon) NotificationInfo->Icon = std::move(Icon);
    if (actions) NotificationInfo->OnActivate = std::move(actions);
    if (!buttonText.empty()) NotificationInfo->ButtonText = buttonText;
    if (windowTemplate) NotificationInfo->NotificationWindowTemplate = windowTemplate;
    IsNew = !Contains(NotificationLogUI::CheckedNotifications(), Id);
    UpdateGraphic();
    return true;
}

void NotificationItem::UpdateGraphic() {
    if (!NotificationInfo) return;
    const NotificationBase& info = *NotificationInfo;
    if (newIcon) newIcon->SetActive(IsNew);
    if (foldOutObject) foldOutObject->SetActive(FoldOut);
    if (NotificationTitleText) NotificationTitleText->SetText(Localised(info.Title));
    if (NotificationIconImage) {
        NotificationIconImage->SetSprite(info.Icon);
        const float scale = info.IconScale == 0 ? 1.0f : info.IconScale;
        NotificationIconImage->transform()->SetLocalScale({scale, scale, scale});
    }
    if (Button) {
        Button->SetText(Localised(info.ButtonText));
        Button->gameObject()->SetActive(static_cast<bool>(info.OnActivate));
    }
    if (!info.FoldOutText.empty()) {
        if (NotificationFoldOutText) NotificationFoldOutText->SetText(Localised(info.FoldOutText));
        SetArrowAngle(FoldOut ? 0.0f : -90.0f);
    }
    // Rebuilt at once, ahead of the log's list layout below, so that the list is laid out with the
    // fold-out's new size.
    if (foldOutObject) {
        if (auto* rect = foldOutObject->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
    if (NotificationLogUI* log = NotificationLogUI::instance()) {
        log->UpdateListLayout();
        log->UpdateNewCount();
    }
}

void NotificationItem::SetArrowAngle(float angle) {
    if (!Arrow) return;
    engine::tween::Tweens::Kill(Arrow.Get());
    // DeltaAngle takes the shorter way round, so a folded arrow read as 270 degrees is 90 from 0
    // and turns in 90 / 360 = 0.25 s; an arrow already in place gets 0 s.
    const float turn =
        engine::Mathf::Abs(engine::Mathf::DeltaAngle(Arrow->localEulerAngles().z, angle));
    engine::tween::LocalRotate(Arrow.Get(), {0, 0, angle}, turn / ArrowSpeed).SetUpdate(true);
}

void NotificationItem::SetFold(bool value) {
    if (value != FoldOut) ToggleFold();
}

void NotificationItem::ToggleFold() {
    FoldOut = !FoldOut;
    UpdateGraphic();
}

void NotificationItem::ClearNew() {
    IsNew = false;
    if (newIcon) newIcon->SetActive(false);
}

void NotificationItem::OnButtonPress() {
    ClearNew();
    // Stored before the action or redraw, since the setters look the id up here to decide whether
    // the row is new; the Contains test keeps a second press from adding it again.
    std::vector<std::string>& pressed = NotificationLogUI::CheckedNotifications();
    if (!Contains(pressed, Id)) pressed.push_back(Id);
    // A row with fold-out text just folds or unfolds on a press and leaves its action to the
    // action button.
    if (!NotificationInfo || NotificationInfo->FoldOutText.empty()) {
        ActivateNotification();
    } else {
        FoldOut = !FoldOut;
        UpdateGraphic();
    }
    OnClick.Invoke(this);
    // Draws again after the listeners have run; for a row without fold-out text this is the redraw
    // that updates the log's new count.
    UpdateGraphic();
}

void NotificationItem::ActivateNotification() {
    if (NotificationInfo && NotificationInfo->OnActivate) {
        // The action may replace the record's action; run a copy.
        auto action = NotificationInfo->OnActivate;
        action();
    }
    ClearNew();
}

void NotificationItem::ResetNotification() {
    engine::Log::Info("resettings this notification");
    // Drops only this row's hold on the record; other owners keep it unchanged, and a following
    // field-by-field SetNotification starts a new one.
    NotificationInfo.reset();
    if (NotificationTitleText) NotificationTitleText->SetText("");
    if (NotificationIconImage) NotificationIconImage->SetSprite(nullptr);
    FoldOut = false;
    if (foldOutObject) foldOutObject->SetActive(false);
    SetActive(false);
    ClearNew();
}

}  // namespace Quorvale::UI
