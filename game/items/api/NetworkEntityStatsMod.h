#pragma once

#include "engine/core/JsonRecordFwd.h"

// The multiplayer stat factors of a ship form. Cannons is also the cannon count of every
// combined stat record built for the form.
struct NetworkEntityStatsMod {
    int Power = 1;  // overall strength factor; also the multiplayer power level
    float DPSMod = 0.0f;
    float HealthMod = 0.0f;
    float SpeedMod = 1.0f;
    float SurfaceArea = 1.0f;  // hull size factor for health
    int Cannons = 1;           // cannons per broadside

    SALTREIGN_RECORD("NetworkEntityStatsMod", Power, DPSMod, HealthMod, SpeedMod, SurfaceArea,
                     Cannons)
};
