#pragma once

#include "game/ships/api/SpecialType.h"

// One special power and a count of it.
struct SpecialPowerInfo {
    ::SpecialType SpecialType = ::SpecialType::Dash;
    int Ammount = 0;
};
