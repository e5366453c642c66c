/*
 * Keeps one selected index for a list of buttons and brings the buttons in line with it. Awake
 * wires the clicks and records the sibling order, then applies the starting index. Clicks pass
 * through SetSelectedIndex, which ignores an unchanged value, while Next and Previous call
 * SetSelection directly.
 */
#include "game/presentation/widgets/UIToggleGroup.h"

namespace Quorvale::UI {

void UIToggleGroup::Awake() {
    // Empty entries keep their slot, so a position here matches the one in UIButtons.
    _siblingsIndex.assign(UIButtons.size(), 0);
    for (std::size_t i = 0; i < UIButtons.size(); ++i) {
        Quorvale::UI::UIButton* button = UIButtons[i].Get();
        if (!button) continue;
        const int index = static_cast<int>(i);
        button->SetToggle(false);
        button->onClick.AddListener(this, [this, index] { ButtonOnClick(index); });
        _siblingsIndex[i] = button->transform()->GetSiblingIndex();
    }
    if (NextButton) NextButton->onClick.AddListener(this, [this] { Next(); });
    if (PreviousButton) PreviousButton->onClick.AddListener(this, [this] { Previous(); });
    // SetSelectedIndex would skip an unchanged index and leave the starting state unapplied.
    SetSelection(SelectedIndex());
}

void UIToggleGroup::ButtonOnClick(int index) {
    // With AllowSwitchOff, clicking option 2 while it is selected gives -1; OnSelected still
    // receives 2.
    const int next = AllowSwitchOff && index == SelectedIndex() ? -1 : index;
    SetSelectedIndex(next);
    if (OnSelected) OnSelected(index);
}

void UIToggleGroup::SetButtonsActive(bool value) {
    for (const auto& button : UIButtons) {
        if (button) button->gameObject()->SetActive(value);
    }
}

void UIToggleGroup::SetButtonStateToAll(ButtonState state, bool value) {
    for (const auto& button : UIButtons) {
        if (button) button->SetButtonState(state, value);
    }
}

void UIToggleGroup::SetSelection(int index) {
    selectedIndex = index;
    if (UIButtons.empty()) return;
    for (std::size_t i = 0; i < UIButtons.size(); ++i) {
        Quorvale::UI::UIButton* button = UIButtons[i].Get();
        if (!button) continue;
        const bool chosen = static_cast<int>(i) == index;
        // The inequality flips the flag when inverted: the chosen button then gets false and the
        // others true.
        button->SetButtonState(ButtonActiveState, chosen != InvertButtonActiveState);
        // Recorded places are restored first, so the previous choice gives up its front or back
        // place before the new one moves.
        if (SiblingIndex != SiblingIndexType::None && i < _siblingsIndex.size())
            button->transform()->SetSiblingIndex(_siblingsIndex[i]);
    }
    if (index >= 0 && index < static_cast<int>(UIButtons.size())) {
        Quorvale::UI::UIButton* button = UIButtons[static_cast<std::size_t>(index)].Get();
        if (button && SiblingIndex == SiblingIndexType::Front)
            button->transform()->SetAsLastSibling();
        else if (button && SiblingIndex == SiblingIndexType::Back)
            button->transform()->SetAsFirstSibling();
        SelectedButton = button;
    }
    if (!CanLoop) {
        // With 4 options, Next gets true for indexes 0 to 2 and false for 3.
        if (NextButton) NextButton->SetButtonState(NextType, index < MaxSelection() - 1);
        if (PreviousButton) PreviousButton->SetButtonState(PreviousType, index > 0);
    }
}

void UIToggleGroup::Next() {
    if (SelectedIndex() + 1 < MaxSelection())
        SetSelection(SelectedIndex() + 1);
    else if (CanLoop)
        SetSelection(0);
}

void UIToggleGroup::Previous() {
    int i = SelectedIndex() - 1;
    // From index 0 of 4 a looping group wraps to 3.
    if (i < 0) {
        if (!CanLoop) return;
        i = MaxSelection() - 1;
    }
    SetSelection(i);
}

}  // namespace Quorvale::UI
