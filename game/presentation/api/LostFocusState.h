#pragma once

#include "game/foundation/core/StaticMember.h"

// Whether a focus loss or an app pause during play opens the settings menu (LostFocusHandler).
// True when the program starts. A plain record of its own, so that the event hubs below the
// presentation (the end-of-battle animations) can switch it off without knowing the component.
struct LostFocusState {
    static inline bool PauseOnLostFocus = true;
    SALTREIGN_RESET_MEMBER(PauseOnLostFocus, PauseOnLostFocus = true);
};
