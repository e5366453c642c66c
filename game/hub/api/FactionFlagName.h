#pragma once

#include "engine/serial/Fields.h"

// The faction flag names, numbered like the factions; a ship's flag id is the name of the
// value whose number equals its faction.
enum class FactionFlagName : int {
    None = 0,
    Pirate = 1,
    Spain = 2,
    Portugal = 3,
    Netherlands = 4,
    UnitedKingdom = 5,
    France = 6,
    COUNT = 7,
};

SALTREIGN_ENUM(FactionFlagName, "Flag+FactionFlagName", {FactionFlagName::None, "None"},
               {FactionFlagName::Pirate, "Pirate"}, {FactionFlagName::Spain, "Spain"},
               {FactionFlagName::Portugal, "Portugal"},
               {FactionFlagName::Netherlands, "Netherlands"},
               {FactionFlagName::UnitedKingdom, "UnitedKingdom"},
               {FactionFlagName::France, "France"}, {FactionFlagName::COUNT, "COUNT"})
