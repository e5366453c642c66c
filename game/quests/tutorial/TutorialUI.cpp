/*
 * Shows a screen's explanation pages and remembers that they were shown. Opening, cancelling, the
 * back key and stepping past the last page all end in ShowTutorial, which keeps the buttons, the
 * pages, the TutorialActive list and the back-key handler in step. The base switcher holds the
 * selected page. Enabling announces the set to ShowTutorialButton, and disabling withdraws it and
 * hides the pages.
 */
#include "game/quests/tutorial/TutorialUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::UI {

SALTREIGN_RESET_STATIC(TutorialUI::HideAllTutorials, TutorialUI::HideAllTutorials = false);

TutorialUI::TutorialUI() {
    CanLoop = true;
    ButtonActiveState = ButtonState::SelectButton;
    NextType = ButtonState::DisableButton;
    PreviousType = ButtonState::DisableButton;
}

engine::Component* TutorialUI::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& page : Menus) page = map.Remap(page);
    for (auto& button : UIButtons) button = map.Remap(button);
    NextButton = map.Remap(NextButton);
    PreviousButton = map.Remap(PreviousButton);
    for (auto& button : CancelButtons) button = map.Remap(button);
}

std::string TutorialUI::SeenKey() const {
    return gameObject()->name() + kSeenSuffix;
}

void TutorialUI::Awake() {
    // The group's buttons are wired as the switcher wires them; then nothing shows.
    UISwitchMenu::Awake();
    SetButtonStateToAll(ButtonState::HideButton, false);
    SetMenusActive(false);
}

void TutorialUI::OnEnable() {
    for (const auto& button : CancelButtons) {
        if (button) button->onClick.AddListener(this, &TutorialUI::OnClick);
    }
    ShowTutorialButton::TutorialActive(this, true);
    if (OpenOnEnable) ShowTutorial(!IsTutorialUnlocked());
}

void TutorialUI::OnDisable() {
    for (const auto& button : CancelButtons) {
        if (button) button->onClick.RemoveListener(this, &TutorialUI::OnClick);
    }
    ShowTutorialButton::TutorialActive(this, false);
    // Hiding runs even when no page was showing, so TutorialActive is run with false on every
    // disable.
    ShowTutorial(false);
}

// Only a true answer is kept. While it is false, the flags and the save store are asked again on
// each call, so a skip made in the meantime is noticed.
bool TutorialUI::IsTutorialUnlocked() {
    if (_unlocked) return true;
    _unlocked = UnlockTutorial || PagesSeen(gameObject()->name());
    return _unlocked;
}

bool TutorialUI::PagesSeen(const std::string& pageSet) {
    return HideAllTutorials || SecurePlayerPrefs::GetInt(pageSet + kSeenSuffix, 0) == 1 ||
           SecurePlayerPrefs::GetInt(kSkipAllKey, 0) == 1;
}

void TutorialUI::ShowTutorial(bool enable) {
    // On the first showing the stored value is 0, so the key is set to 1 and the analytics screen
    // is sent; a later reopening reads 1 and skips both. Hiding never marks a set as seen.
    if (enable && !IsTutorialUnlocked()) {
        // Seen from its first showing on, read or not.
        SecurePlayerPrefs::SetInt(SeenKey(), 1);
        Quorvale::Analytics::AnalyticsManager::CreateScreen(gameObject()->name() +
                                                            " Tutorial finish");
    }
    SetButtonStateToAll(ButtonState::HideButton, enable);
    if (enable)
        SetSelection(0);
    else
        SetMenusActive(false);
    TutorialActive.Invoke(enable);
    active_ = enable;
    NotificationLogUI::PagesShown(this, enable);
    if (enable) {
        // The handler holds a Ref and tests it, so a back key handled after this object is gone
        // does nothing.
        engine::Ref<TutorialUI> self(this);
        EscapeHandler::Instance()->Register(
            kEscapePriority,
            [self] {
                if (self) self->ShowTutorial(false);
            },
            this);
        registered = true;
    } else if (registered) {
        // The handler may already be gone when the pages hide, so null is accepted here, and the
        // flag is cleared either way.
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
            escape->UnRegister(kEscapePriority, this, true);
        registered = false;
    }
}

// With three pages, index 1 moves to 2; at index 2 the test 3 < 3 fails and the set hides. A set
// without pages hides at once.
void TutorialUI::Next() {
    if (SelectedIndex() + 1 < MaxSelection())
        SetSelection(SelectedIndex() + 1);
    else
        ShowTutorial(false);
}

void TutorialUI::Previous() {
    // On the first page this does nothing: despite CanLoop, neither step function wraps around.
    if (SelectedIndex() - 1 >= 0) SetSelection(SelectedIndex() - 1);
}

void TutorialUI::SkipAllTutorials() {
    // Only the key is written. A set that is showing stays open, and the others find the key when
    // they next call PagesSeen.
    SecurePlayerPrefs::SetInt(kSkipAllKey, 1);
}

}  // namespace Quorvale::UI
