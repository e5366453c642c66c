#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ships/control/ThrottleType.h"

namespace Quorvale::UI {
class UIButton;
}

// The settings widget that chooses the battle's steering layout: the wheel or the arrows. The
// button of the profile's layout shows selected; a choice is stored at once, and when the
// widget closes on another layout than it opened with, the change is reported to analytics.
class ControlsUI : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> WheelsButton;  // may be empty
    engine::Ref<Quorvale::UI::UIButton> ArrowsButton;  // may be empty
    ThrottleType curType = ThrottleType::Wheel;

    void OnMovementControls(ThrottleType type);
    void OnRotateControls(int type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(ThrottleType type);
    static ThrottleType ProfileType();
};
