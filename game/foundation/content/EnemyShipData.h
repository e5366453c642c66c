#pragma once

#include "game/foundation/content/ShipDataObject.h"

// The enemy form of the ship data object: the authored values of an enemy or allied ship.
// (The world map's encounter record of the same name is a different class in its own
// namespace.)
class EnemyShipData : public ShipDataObject {
public:
    int DestructionReward = 0;  // units credited to the battle statistics when destroyed
    float Damage = 0.0f;
    float FireRate = 0.0f;
    float Range = 0.0f;
    float Health = 0.0f;
    float Speed = 0.0f;
    float Crew = 0.0f;  // starting crew

    SALTREIGN_RECORD_DERIVED("EnemyShipData", ShipDataObject, DestructionReward, Damage, FireRate,
                             Range, Health, Speed, Crew)
};
