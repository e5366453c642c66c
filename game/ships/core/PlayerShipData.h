#pragma once

#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/hub/shipyard/UpgradeSlotType.h"

// The ship form of ships the player can own. Its shop, unlock and camera fields and its save
// record come with the shipyard.
class PlayerShipData : public ShipDataObject {
public:
    // The range of one stat's upgrades.
    struct ShipUpgrade {
        UpgradeSlotType Type = UpgradeSlotType::Hull;
        float Min = 0.0f;
        float Max = 0.0f;

        SALTREIGN_RECORD("ShipUpgrade", Type, Min, Max)
    };

    enum class SpecialAbility : int {
        None = 0,
        Ramming = 1,
        Spoopy = 2,
        UnlimitedFireballs = 3,
        DoubleChests = 4,
        FleetSupport = 5,
        BallisticCannon = 6,
    };

    std::vector<ShipUpgrade> ShipMaxUpgrade;  // one row per upgrade slot
    float InventorySpace = 0.0f;              // cargo size, fraction 0..1
    std::vector<SpecialAbility> Abilities;    // abilities built into the ship

    SALTREIGN_RECORD_DERIVED("PlayerShipData", ShipDataObject, ShipMaxUpgrade, InventorySpace,
                             Abilities)
};
