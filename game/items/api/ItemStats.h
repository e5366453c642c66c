#pragma once

#include "engine/core/RecordFields.h"
#include "game/items/api/ItemTier.h"
#include "game/items/api/ItemType.h"

// One goods kind's row of the balance asset.
struct ItemStats {
    ::ItemType ItemType = ::ItemType::None;
    ItemTier Tier = ItemTier::None;
    int TierNumber = 0;
    int BasePrice = 0;  // gold value of one unit
    int BuyPrice = 0;   // market price base of one unit
    int SellPrice = 0;
    int ItemValue = 1;       // loot power points one unit is worth
    int ItemDropWeight = 1;  // weight of the kind in the loot draw
    SALTREIGN_RECORD("ItemStats", ItemType, Tier, TierNumber, BasePrice, BuyPrice, SellPrice,
                     ItemValue, ItemDropWeight)
};
