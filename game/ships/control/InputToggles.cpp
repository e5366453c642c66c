/*
 * A touch anywhere on the screen leaves all toggles alone; without one, lit toggles go off.
 */
#include "game/ships/control/InputToggles.h"

#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"

void InputToggles::FixedUpdate() {
    if (engine::Input::touchCount() > 0) return;
    for (const auto& toggle : Toggles) {
        if (toggle && toggle->isOn()) toggle->SetIsOn(false);
    }
}
