#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Three buttons that stand for the states of one choice: only the one of the current state is
// shown; the active and selected ones forward their clicks to OnClick.
class ButtonStateGroup : public engine::Behaviour {
public:
    enum class State { None = 0, Active = 1, InActive = 2, Selected = 3, DisableAll = 4 };

    State _buttonState = State::None;
    engine::Ref<UIButton> ActiveButton;
    engine::Ref<UIButton> InActiveButton;
    engine::Ref<UIButton> SelectedButton;
    engine::AuthoredEvent<> OnClick;

    State ButtonState() const { return _buttonState; }
    void SetButtonState(State value) {
        _buttonState = value;
        SetState(value);
    }
    void SetText(const std::string& value);

    virtual void SetState(State state);
    virtual void SetButtonActive(UIButton* button, bool value, bool useEvent);
    virtual void OnButtonClick() { OnClick.Invoke(); }

protected:
    void Awake() override { SetState(_buttonState); }
};

}  // namespace Quorvale::UI
