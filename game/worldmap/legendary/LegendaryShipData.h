#pragma once

#include <memory>

#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

// A legendary ship: stands on the world map from the first visit until it is beaten.
class LegendaryShipData : public LegendaryShipDataBase {
public:
    SALTREIGN_RECORD_DERIVED("MissionMap.LegendaryShipData", LegendaryShipDataBase)

    bool SpawnOnStartUp() const override { return true; }
    std::shared_ptr<LegendaryShipSaveData> CreateDefaultSaveData() const override {
        auto record = std::make_shared<LegendaryShipSaveData>();
        record->SetDefault(Self());
        return record;
    }
};
