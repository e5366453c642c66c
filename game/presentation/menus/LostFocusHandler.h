#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/menus/LostFocusState.h"

// Opens the settings menu when the app is paused or loses focus during play, unless switched
// off (the end-of-battle animations switch it off).
class LostFocusHandler : public engine::Behaviour {
public:
    // The flag itself lives in LostFocusState.
    static inline bool& PauseOnLostFocus = LostFocusState::PauseOnLostFocus;
};
