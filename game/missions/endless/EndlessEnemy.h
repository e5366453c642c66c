#pragma once

#include "engine/serial/Fields.h"
#include "game/foundation/content/ShipType.h"

// One row of the endless enemy table: a ship type, its cost in the wave budget and the first
// wave (0-based) from which it may be drawn.
struct EndlessEnemy {
    ::ShipType Type = static_cast<::ShipType>(0);  // its name is the ship's catalogue id
    int Weight = 1;                                // budget points per ship
    int StatsModifier = 1;                         // declared per type; the waves do not use it
    int StartLevel = 0;                            // first wave, 0-based

    SALTREIGN_RECORD("EndlessEnemy", Type, Weight, StatsModifier, StartLevel)
};
