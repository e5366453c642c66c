#pragma once

#include <functional>
#include <memory>
#include <string>

// What the scene loader needs of the subsystems built on top of it: the profile and the save
// store, the scene-to-scene state, the loading screen, the advert handler, the remote switch
// for adverts and the quest registry. The game's start-up sets them; a piece left empty does
// nothing or gives the neutral answer noted.
struct LoadInScenesServices {

    static LoadInScenesServices& Current();
    static void Set(LoadInScenesServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
