#pragma once

#include "game/worldmap/TreasureID.h"

// Values carried from scene to scene (so far only the treasure hunt of the current battle).
class PlayerData {
public:
    // None when the current battle is no treasure hunt.
    static inline TreasureID CurrentTreasureID = TreasureID::None;
};
