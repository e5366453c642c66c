#pragma once

#include <string>

#include "engine/core/RecordFields.h"

// The saved form of one captain skill in the profile's skill list ("Skills", JSON with type
// names): the skill asset's ID, the player flag and the total tier it starts from (the item
// then loads a higher saved tier from its own key).
struct SavedSkillUpgradeItem {
    std::string ID;
    int Player = 1;
    int TotalTier = 0;
    SALTREIGN_RECORD("SkillUpgradeItem", ID, Player, TotalTier)
};
