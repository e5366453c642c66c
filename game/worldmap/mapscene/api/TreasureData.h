#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/items/api/InventoryItem.h"
#include "game/worldmap/api/TreasureID.h"

// The content asset of one treasure quest: its battle's scenes, its pictures, the stem of its
// texts ("Treasure/" + TreasureName is the title key; " Description", " Reward Description"
// and " Quest Description" follow it for the other texts) and its rewards: one gold entry
// (item type None, amount = gold) and the goods.
class TreasureData : public engine::ContentRecord {
public:
    ::TreasureID TreasureID = ::TreasureID::None;
    std::string MapScene;                                 // environment scene of its battle
    std::string TreasureScene;                            // scene of the treasure
    std::shared_ptr<SpriteAsset> RewardSprite;            // the found treasure
    std::shared_ptr<SpriteAsset> HiddenSprite;            // a treasure not yet found
    std::shared_ptr<SpriteAsset> MapSprite;               // its treasure map
    std::shared_ptr<SpriteAsset> TreasureLocationSprite;  // the treasure battle's map picture
    std::string TreasureName;
    std::string TreasureDescription;
    std::string TreasureUnlockDescription;
    std::string QuestDescription;
    std::vector<InventoryItem> Rewards;

    std::string TitleKey() const { return "Treasure/" + TreasureName; }

    SALTREIGN_RECORD("TreasureData", TreasureID, MapScene, TreasureScene, RewardSprite,
                     HiddenSprite, MapSprite, TreasureLocationSprite, TreasureName,
                     TreasureDescription, TreasureUnlockDescription, QuestDescription, Rewards)
};
