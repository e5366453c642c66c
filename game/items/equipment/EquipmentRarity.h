#pragma once

#include "engine/core/RecordFields.h"

// How rare a piece of equipment is.
enum class EquipmentRarity : int {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

SALTREIGN_ENUM(EquipmentRarity, "EquipmentRarity", {Common, "Common"}, {Rare, "Rare"},
               {Epic, "Epic"}, {Legendary, "Legendary"})
