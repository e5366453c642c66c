/*
 * Numbers the equipment kinds and registers their names; equipment seeds store the number, so
 * existing values must not move.
 */
#pragma once

#include "engine/core/RecordFields.h"

// The kinds of equipment.
enum class EquipmentType : int {
    NotAnEquip = 0,
    Cannon = 1,
    Sail = 2,
    Hull = 3,
    Extra = 4,
};

SALTREIGN_ENUM(EquipmentType, "EquipmentType", {NotAnEquip, "NotAnEquip"}, {Cannon, "Cannon"},
               {Sail, "Sail"}, {Hull, "Hull"}, {Extra, "Extra"})
