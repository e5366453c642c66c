#pragma once

#include "engine/core/RecordFields.h"

// Where an upgrade item is equipped; one item per slot.
enum class UpgradeSlot : int {
    None = 0,
    Cannon = 1,
    Hull = 2,
    Sail = 3,
    FirstMate = 4,
    Skill = 5,
};

SALTREIGN_ENUM(UpgradeSlot, "UpgradeSlot", {None, "None"}, {Cannon, "Cannon"}, {Hull, "Hull"},
               {Sail, "Sail"}, {FirstMate, "FirstMate"}, {Skill, "Skill"})
