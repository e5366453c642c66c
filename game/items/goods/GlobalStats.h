#pragma once

#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/foundation/core/MinMax.h"
#include "game/hub/shipyard/UpgradeSlotType.h"

// The balance asset. Only the values the profile reads are declared so far; the economy's
// tables come with the balance asset itself.
class GlobalStats : public engine::ContentRecord {
public:
    // The upgrade tuning of one ship stat.
    struct ShipStatistics {
        UpgradeSlotType Type = UpgradeSlotType::Hull;
        float Value = 0.0f;
        float CommanderBoost = 0.0f;
        SALTREIGN_RECORD("ShipStatistics", Type, Value, CommanderBoost)
    };

    Quorvale::Tools::MinMax WarehouseMaxStackSize;  // Min is the starting warehouse stack size
    Quorvale::Tools::MinMax ShipInventorySpace;     // cargo slots
    std::vector<ShipStatistics> ShipStats;          // one per upgrade slot, in slot order

    SALTREIGN_RECORD("GlobalStats", WarehouseMaxStackSize, ShipInventorySpace, ShipStats)
};
