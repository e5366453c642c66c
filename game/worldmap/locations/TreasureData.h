#pragma once

#include <string>

#include "engine/core/JsonRecord.h"
#include "game/worldmap/TreasureID.h"

// The content asset of one treasure quest. Its sprites, texts and rewards come with the
// treasure-map menu.
class TreasureData : public engine::ContentRecord {
public:
    ::TreasureID TreasureID = ::TreasureID::None;
    std::string MapScene;       // environment scene of its battle
    std::string TreasureScene;  // scene of the treasure

    SALTREIGN_RECORD("TreasureData", TreasureID, MapScene, TreasureScene)
};
