#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RecordFields.h"
#include "game/economy/api/TreasureInfoSaveData.h"
#include "game/economy/api/TreasureItem.h"

// One opened chest as the treasure room shows it: its record and the rolled contents.
struct TreasureReward {
    TreasureInfoSaveData TreasureInfo;
    std::vector<std::shared_ptr<TreasureItem>> Rewards;
};

// A request to open `Amount` chests (at least one) of the kind `Name`.
struct TreasureInfo {
    std::string Name = "Normal";
    int Amount = 1;
    int CustomLevel = -1;  // carried with the request; the roll does not read it

    SALTREIGN_RECORD("TreasureInfo", Name, Amount, CustomLevel)
};
