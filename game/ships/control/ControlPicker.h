#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ships/control/ControlType.h"

namespace engine {
class Text;
}

// The settings button that cycles the camera-rotation control type (Touch, Tilt) and shows
// its name.
class ControlPicker : public engine::Behaviour {
public:
    engine::Ref<engine::Text> buttonText;
    ControlType rotateControlInput = ControlType::Touch;
    int index = 0;

    void SetControlType(int control);
    // The click: the next type (after the last, the first), announced with SetCameraControl.
    void SwitchControls();

protected:
    void Start() override;
};
