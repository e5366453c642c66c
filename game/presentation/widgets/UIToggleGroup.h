#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/ButtonState.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// A radio group over an ordered list of buttons with optional next and previous buttons. The
// selected option is marked by putting every option in ButtonActiveState (true for the chosen
// one); the group, not the buttons, decides selection. Index -1 selects nothing.
class UIToggleGroup : public engine::Behaviour {
public:
    enum class SiblingIndexType { None = 0, Front = 1, Back = 2 };

    std::vector<engine::Ref<Quorvale::UI::UIButton>> UIButtons;
    engine::Ref<Quorvale::UI::UIButton> NextButton;
    engine::Ref<Quorvale::UI::UIButton> PreviousButton;
    int selectedIndex = 0;
    bool AllowSwitchOff = false;
    bool CanLoop = true;
    bool InvertButtonActiveState = false;
    SiblingIndexType SiblingIndex = SiblingIndexType::None;
    ButtonState ButtonActiveState = ButtonState::SelectButton;
    ButtonState NextType = ButtonState::DisableButton;
    ButtonState PreviousType = ButtonState::DisableButton;
    std::function<void(int)> OnSelected;
    Quorvale::UI::UIButton* SelectedButton = nullptr;
    std::vector<int> _siblingsIndex;

    virtual int SelectedIndex() const { return selectedIndex; }
    virtual void SetSelectedIndex(int value) {
        if (value != selectedIndex) SetSelection(value);
    }
    virtual int MaxSelection() const { return static_cast<int>(UIButtons.size()); }
    virtual void ButtonOnClick(int index);
    virtual void SetButtonsActive(bool value);
    virtual void SetButtonStateToAll(ButtonState state, bool value);
    virtual void SetSelection(int index);
    virtual void Next();
    virtual void Previous();

protected:
    void Awake() override;
};

}  // namespace Quorvale::UI
