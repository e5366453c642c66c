#pragma once

// The kinds of equipment.
enum class EquipmentType : int {
    NotAnEquip = 0,
    Cannon = 1,
    Sail = 2,
    Hull = 3,
    Extra = 4,
};
