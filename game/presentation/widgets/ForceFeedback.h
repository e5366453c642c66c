#pragma once

#include "engine/input/Handheld.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// One short device vibration per enabled notification (no interactable guard).
class ForceFeedback : public ButtonBehaviour {
public:
    bool onClick = true;
    bool onUp = false;
    bool onDown = false;

    void OnPointerClick(engine::PointerEventData&) override {
        if (onClick) engine::Handheld::Vibrate();
    }
    void OnPointerDown(engine::PointerEventData&) override {
        if (onDown) engine::Handheld::Vibrate();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (onUp) engine::Handheld::Vibrate();
    }
};

}  // namespace Quorvale::UI
