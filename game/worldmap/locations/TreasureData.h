#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/worldmap/TreasureID.h"

// The content asset of one treasure quest. Its other sprites, texts and rewards come with the
// treasure-map menu.
class TreasureData : public engine::ContentRecord {
public:
    ::TreasureID TreasureID = ::TreasureID::None;
    std::string MapScene;                                 // environment scene of its battle
    std::string TreasureScene;                            // scene of the treasure
    std::shared_ptr<SpriteAsset> TreasureLocationSprite;  // the treasure battle's map picture

    SALTREIGN_RECORD("TreasureData", TreasureID, MapScene, TreasureScene, TreasureLocationSprite)
};
