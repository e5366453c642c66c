#pragma once

#include <functional>
#include <string>

// What the save store needs of the shop's products. The game sets the pieces it owns at
// start-up; until then they do nothing.
struct SaveServices {

    // The current set.
    static SaveServices& Current();
    static void Set(SaveServices services);
    // Back to the defaults (tests).
    static void Reset();
};
