#pragma once

#include "game/ships/damage/SpecialType.h"

// One special power and a count of it.
struct SpecialPowerInfo {
    ::SpecialType SpecialType = ::SpecialType::Dash;
    int Ammount = 0;
};
