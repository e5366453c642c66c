#pragma once

#include <string>

#include "engine/core/JsonRecord.h"
#include "game/items/upgrades/UpgradeSlot.h"

// The content asset of an upgrade item (equipment upgrade, first mate or skill).
class BaseUpgradeItemData : public engine::ContentRecord {
public:
    std::string ID;
    int Weight = 0;  // used by the first-mate draw
    UpgradeSlot SlotNumber = UpgradeSlot::None;

    SALTREIGN_RECORD("BaseUpgradeItemData", ID, Weight, SlotNumber)
};
