#pragma once

#include <functional>
#include <string>

// What the profile, the new-game reset and the level-up panel need of subsystems that are built
// on top of the profile: the shop menu, analytics, the hub header, statistics and
// achievements, the quest registry, the economy's formulas and the scene loader. Each of those sets
// the piece it owns at start-up; a piece left empty does nothing (or gives the neutral answer
// noted).
struct AccountServices {


    static AccountServices& Current();
    static void Set(AccountServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
