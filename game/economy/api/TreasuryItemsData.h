#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecordFwd.h"
#include "game/economy/api/TreasureChest.h"
#include "game/economy/api/TreasureInfoSaveData.h"
#include "game/economy/api/TreasureItem.h"

// The chest catalogue asset: the chest kinds, the content templates that chests are filled
// from, and the player's saved chests (in memory; the save store keeps the copy under SaveId).
// Its data only: the operations are TreasureCatalogue's.
class TreasuryItemsData : public engine::ContentRecord {
public:
    static constexpr float GemPerSecondRatio = 360.0f;  // seconds of waiting one gem buys
    std::string SaveId = "TreasureChestData";
    int MaxSlots = 4;
    std::vector<::TreasureChest> TreasureChest;
    std::vector<std::shared_ptr<TreasureItem>> TreasuryItems;

    SALTREIGN_RECORD("TreasuryItemsData", SaveId, MaxSlots, TreasureChest, TreasuryItems)

    // The saved chests in the order they were added; none until loaded.
    std::shared_ptr<std::vector<TreasureInfoSaveData>> TreasureSaveData;
    // Raised after every load and every save.
    engine::Event<> OnChanged;
};
