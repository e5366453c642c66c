#pragma once

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/UpgradeSlotType.h"

// One per-slot boost of an upgrade or commander asset.
struct Boost {
    UpgradeSlotType Type = UpgradeSlotType::Hull;
    float Value = 1.0f;

    SALTREIGN_RECORD("Boost", Type, Value)
};
