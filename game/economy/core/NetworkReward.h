#pragma once

#include <string>

// One chest kind a roll can give: the chest's id, the roll weight it needs and how fast the
// chance grows above it, and how many chests it gives. The match rewards share this record.
struct NetworkReward {
    std::string TreasureID;
    int StartWeight = 0;
    int WeightModifier = 1;
    int Amount = 1;
};
