#pragma once

#include <functional>

// What the battle end screen needs of the quests and of the player's premium status, which live
// above this library. The start-up (game/startup) sets the quest pieces; a piece left empty
// gives the neutral answer noted.
struct EndScreenServices {

    static EndScreenServices& Current();
    static void Set(EndScreenServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
