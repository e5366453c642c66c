#pragma once

#include "BuildCheats.h"

#if !SALTREIGN_CHEATS()
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

// The encounter dialog's test switch: while set, Battle pays the current encounter's victory
// at once as if boarded, closes the dialog and fights nothing.
struct EngageCombatCheats {
    static bool SkipCombat;
};
