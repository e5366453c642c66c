/*
 * Passes one state to the three buttons through SetButtonActive, which sets visibility and, where
 * asked, the click listener.
 */
#include "game/presentation/widgets/ButtonStateGroup.h"

namespace Quorvale::UI {

void ButtonStateGroup::SetState(State state) {
    // None leaves the buttons as they are, while DisableAll matches none of the comparisons below
    // and so hides all three.
    if (state == State::None) return;
    _buttonState = state;
    SetButtonActive(ActiveButton.Get(), state == State::Active, true);
    SetButtonActive(InActiveButton.Get(), state == State::InActive, false);
    SetButtonActive(SelectedButton.Get(), state == State::Selected, true);
}

void ButtonStateGroup::SetButtonActive(UIButton* button, bool value, bool useEvent) {
    if (!button) return;
    button->gameObject()->SetActive(value);
    if (!useEvent) return;
    // Clearing first keeps repeated calls from stacking OnButtonClick; it also drops listeners
    // added elsewhere.
    button->onClick.RemoveAllListeners();
    if (value) button->onClick.AddListener(this, &ButtonStateGroup::OnButtonClick);
}

void ButtonStateGroup::SetText(const std::string& value) {
    for (UIButton* button : {ActiveButton.Get(), InActiveButton.Get(), SelectedButton.Get()}) {
        if (button) button->SetText(value);
    }
}

}  // namespace Quorvale::UI
