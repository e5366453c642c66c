/*
 * Keeps a list of enabled page sets in step with a shared event and opens or closes the first of
 * them on a click. A second event can put a callback in front of the list. Awake subscribes to
 * both and OnDestroy must undo it, since the static events outlive the button.
 */
#include "game/presentation/widgets/ShowTutorialButton.h"

#include <algorithm>

namespace Quorvale::UI {

void ShowTutorialButton::Awake() {
    _button = gameObject()->GetComponent<UIButton>();
    if (_button) {
        _button->onClick.AddListener(this, &ShowTutorialButton::OnClick);
        _button->SetButtonState(ActiveState, false);
    }
    _updateButton().Add(this, &ShowTutorialButton::OnChanged);
    _customTutorialOverride().Add(this, &ShowTutorialButton::OnCustomOverride);
}

void ShowTutorialButton::OnDestroy() {
    if (_button && engine::IsAlive(_button))
        _button->onClick.RemoveListener(this, &ShowTutorialButton::OnClick);
    _updateButton().Remove(this, &ShowTutorialButton::OnChanged);
    _customTutorialOverride().Remove(this, &ShowTutorialButton::OnCustomOverride);
}

void ShowTutorialButton::OnChanged(ITutorialPageSet* tutorial, bool active) {
    if (active) {
        // The list does not own the sets, so each must report false before it is destroyed.
        _tutorialUIList.push_back(tutorial);
        // Equal priorities keep their order of arrival: sets enabled with 1, 5 and 5 end as 5, 5,
        // 1, the earlier 5 in front.
        std::stable_sort(_tutorialUIList.begin(), _tutorialUIList.end(),
                         [](const ITutorialPageSet* a, const ITutorialPageSet* b) {
                             return a->Priority() > b->Priority();
                         });
    } else if (auto it = std::find(_tutorialUIList.begin(), _tutorialUIList.end(), tutorial);
               it != _tutorialUIList.end()) {
        _tutorialUIList.erase(it);
    }
    if (_button) _button->SetButtonState(ActiveState, !_tutorialUIList.empty());
}

void ShowTutorialButton::OnCustomOverride(std::function<void()> action, bool active) {
    // Turning off clears whatever callback is held, no matter which action is passed.
    _overrideCallback = active ? std::move(action) : nullptr;
}

void ShowTutorialButton::OnClick() {
    if (_overrideCallback) {
        _overrideCallback();
        return;
    }
    if (ITutorialPageSet* current = Current()) current->ShowTutorial(!current->Active());
}

}  // namespace Quorvale::UI
