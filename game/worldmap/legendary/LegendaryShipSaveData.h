#pragma once

#include <string>

#include "engine/serial/Fields.h"

// The saved state of one legendary ship of the world map.
class LegendaryShipSaveData {
public:
    virtual ~LegendaryShipSaveData() = default;

    std::string Id;
    bool Defeated = false;
    bool IsVideoAdRewardsAdded = false;  // the video rewards were unlocked for this ship

    SALTREIGN_RECORD("LegendaryShipSaveData", Id, Defeated, IsVideoAdRewardsAdded)
};

// The saved state of one boss ship.
class BossShipSaveData : public LegendaryShipSaveData {
public:
    SALTREIGN_RECORD_DERIVED("BossShipSaveData", LegendaryShipSaveData)
};
