/*
 * Shows one location record in a popup and turns its two buttons into the record's accept event or
 * the closing of the menu. Awake looks up the id of the menu that holds the popup, which the
 * escape handler needs later. The button and language listeners last from OnEnable to OnDisable. A
 * new record and a language change both redraw through UpdateText.
 */
#include "game/quests/story/CustomQuestUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

// The key is translated on every call, so after a language change calling again is enough to get
// the new text.
std::string CustomQuestUIInfo::Title() const {
    return engine::LocalizationManager::GetTranslation(_title);
}

std::string CustomQuestUIInfo::Description() const {
    return engine::LocalizationManager::GetTranslation(_description);
}

engine::Component* CustomQuestUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void CustomQuestUI::RemapReferences(const engine::CloneMap& map) {
    EscapeButton = map.Remap(EscapeButton);
    BattleButton = map.Remap(BattleButton);
    Description = map.Remap(Description);
    Title = map.Remap(Title);
}

void CustomQuestUI::Awake() {
    if (Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance()) {
        if (Quorvale::UI::MenuInfo* record = menus->GetMenuInfo(gameObject())) Menu = record->Id;
    }
}

void CustomQuestUI::OnEnable() {
    if (BattleButton) BattleButton->onClick.AddListener(this, &CustomQuestUI::OnBattleClick);
    if (EscapeButton) EscapeButton->onClick.AddListener(this, &CustomQuestUI::OnEscapeClick);
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &CustomQuestUI::UpdateText);
}

void CustomQuestUI::OnDisable() {
    if (BattleButton) BattleButton->onClick.RemoveListener(this, &CustomQuestUI::OnBattleClick);
    if (EscapeButton) EscapeButton->onClick.RemoveListener(this, &CustomQuestUI::OnEscapeClick);
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &CustomQuestUI::UpdateText);
}

void CustomQuestUI::SetQuestUIData(std::shared_ptr<CustomQuestUIInfo> info) {
    _settlementQuestData = std::move(info);
    UpdateText();
}

void CustomQuestUI::UpdateText() {
    // A language change can arrive before a record is set; the texts then stay as they are.
    if (!_settlementQuestData) return;
    if (Description) Description->SetText(_settlementQuestData->Description());
    if (!Title) return;
    Title->SetText(_settlementQuestData->Title());
    engine::Ref<engine::Text> title = Title;
    // The layout is marked 0.1 s after the text is set. The lambda keeps a copy of the Ref and
    // tests it first, because the title may be gone by then.
    engine::tween::Tweens::DelayedCall(kTitleLayoutDelay, [title] {
        if (title)
            engine::LayoutRebuilder::MarkLayoutForRebuild(
                title->gameObject()->GetComponent<engine::RectTransform>());
    });
}

void CustomQuestUI::OnBattleClick() {
    // Only raises the event; closing the popup is left to the listeners.
    if (_settlementQuestData) _settlementQuestData->OnAcceptMission.Invoke();
}

void CustomQuestUI::OnEscapeClick() {
    if (Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance())
        menus->CloseMenu(Menu);
}
