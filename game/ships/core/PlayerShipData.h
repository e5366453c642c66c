#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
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
        float Max = 1.0f;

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
    std::vector<std::string> Companions;      // catalogue ids of companion ships; "" skipped
    std::vector<SpecialAbility> Abilities;    // abilities built into the ship

    // The first row of that slot type; a missing row is logged and read as the range 0..1.
    ShipUpgrade GetShipStats(UpgradeSlotType type) const {
        for (const ShipUpgrade& upgrade : ShipMaxUpgrade) {
            if (upgrade.Type == type) return upgrade;
        }
        engine::Log::Error("<color=yellow>Error:</color> type:" + ToString(type) +
                           "is not set in " + name());
        ShipUpgrade fallback;
        fallback.Type = type;
        fallback.Max = 1.0f;
        return fallback;
    }
    bool HasAbility(SpecialAbility ability) const {
        for (SpecialAbility a : Abilities) {
            if (a == ability) return true;
        }
        return false;
    }

    SALTREIGN_RECORD_DERIVED("PlayerShipData", ShipDataObject, ShipMaxUpgrade, InventorySpace,
                             Companions, Abilities)
};
