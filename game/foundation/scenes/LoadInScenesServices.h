#pragma once

#include <functional>
#include <memory>
#include <string>

// What the scene loader needs of the subsystems built on top of it: the profile and the save
// store, the scene-to-scene state, the loading screen, the advert handler, the remote switch
// for adverts and the quest registry. The game's start-up sets them; a piece left empty does
// nothing or gives the neutral answer noted.
struct LoadInScenesServices {
    // The save store: read a whole number (the default when unset), write one, save.
    std::function<int(const std::string& key, int defaultValue)> GetSaveInt;
    std::function<void(const std::string& key, int value)> SetSaveInt;
    std::function<void()> SaveStore;

    static LoadInScenesServices& Current();
    static void Set(LoadInScenesServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
