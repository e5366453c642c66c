#pragma once

#include <string>

#include "engine/core/RecordFields.h"

// A request to open chests of one kind: the chest id, how many, and the level their contents
// are rolled at (-1: the player's).
struct TreasureInfo {
    std::string Name;
    int Amount = 0;
    int CustomLevel = -1;
    SALTREIGN_RECORD("TreasureInfo", Name, Amount, CustomLevel)
};
