#pragma once

#if !defined(SALTREIGN_CHEATS)
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include <functional>
#include <string>
#include <vector>


// What the cheats reach in the subsystems built on top of the foundation: the profile, the
// save store, the remote configuration, the trusted clock, the quests, the shop, the battle and
// the menus. The cheats themselves keep no state; every piece here is set at start-up by the
// module that owns it (content/scenes/DevToolsWiring.cpp for the ones that exist). A piece left
// empty does nothing, or gives the neutral answer noted.
struct CheatServices {
    // ---- the profile ----

    // ---- factions and quests ----

    // ---- battle ----

    // ---- shop, economy, clock, remote values ----

    static CheatServices& Current();
    static void Set(CheatServices services);
    static void Reset();
};
