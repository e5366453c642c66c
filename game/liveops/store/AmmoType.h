#pragma once

#include "engine/core/RecordFields.h"
#include "game/ships/api/ProjectileType.h"

// An amount of one ammunition kind that a product grants.
struct AmmoType {
    ProjectileType Type = ProjectileType::None;
    int Amount = 0;
    SALTREIGN_FIELDS(Type, Amount)
};
