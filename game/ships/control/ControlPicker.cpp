#include "game/ships/control/ControlPicker.h"

#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"

void ControlPicker::Start() {
    // Nothing may answer the question: the button then shows the type it holds, so that its
    // first click moves on from what it shows.
    SetControlType(static_cast<int>(rotateControlInput));
    EventManager::GetCameraControl([this](int type) { SetControlType(type); });
}

void ControlPicker::SetControlType(int control) {
    rotateControlInput = static_cast<ControlType>(control);
    index = control;
    if (buttonText) {
        buttonText->SetText(rotateControlInput == ControlType::Tilt ? "Tilt" : "Touch");
    }
}

void ControlPicker::SwitchControls() {
    ++index;
    if (index != static_cast<int>(ControlType::Tilt) &&
        index != static_cast<int>(ControlType::Touch)) {
        index = 0;
    }
    SetControlType(index);
    EventManager::SetCameraControl(index);
}
