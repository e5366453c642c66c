#pragma once

#include <string_view>
#include <utility>

#include "engine/core/RecordFields.h"

// The kinds of shot, shared by weapons, projectiles, ammunition and statistics.
enum class ProjectileType : int {
    None = 0,
    Cannonball = 1,
    Fireball = 2,
    Chain = 3,
    Scatter = 4,
    MortarBall = 5,
    NetworkCannonball = 6,
};

SALTREIGN_ENUM(ProjectileType, "ProjectileType", {None, "None"}, {Cannonball, "Cannonball"},
               {Fireball, "Fireball"}, {Chain, "Chain"}, {Scatter, "Scatter"},
               {MortarBall, "MortarBall"}, {NetworkCannonball, "NetworkCannonball"})
