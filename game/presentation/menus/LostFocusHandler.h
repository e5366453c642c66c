#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/api/LostFocusState.h"

// Opens the settings menu when the app is paused or loses focus during play, unless switched
// off (the end-of-battle animations switch it off). When time already stands still (a menu
// with time scale 0 is open) nothing happens.
class LostFocusHandler : public engine::Behaviour {
public:
    // The flag itself lives in LostFocusState.
    static inline bool& PauseOnLostFocus = LostFocusState::PauseOnLostFocus;

    void OnLostFocus();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
