#pragma once

#include <vector>

#include "engine/core/RecordFields.h"
#include "game/hub/api/MenuTab.h"
#include "game/hub/api/UpgradeSlotType.h"

namespace Quorvale::Hub {

// The price factor of upgrading one stat slot in the shipyard.
struct ShipyardStats {
    UpgradeSlotType Type = UpgradeSlotType::Hull;
    float Price = 1.0f;

    SALTREIGN_RECORD("Quorvale.Hub.ShipyardStats", Type, Price)
};

// The shipyard building's page tab: the price factors of its stat upgrades.
class ShipyardTab : public MenuTab {
public:
    std::vector<ShipyardStats> Upgrades;

    // The first entry of that type, or a new one of that type at price factor 1.
    ShipyardStats GetUpgrade(UpgradeSlotType type) const {
        for (const ShipyardStats& entry : Upgrades) {
            if (entry.Type == type) return entry;
        }
        ShipyardStats fallback;
        fallback.Type = type;
        return fallback;
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.ShipyardTab", MenuTab, Upgrades)
};

}  // namespace Quorvale::Hub
