#pragma once

#include <memory>

#include "game/foundation/core/MinMax.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"
#include "game/worldmap/legendary/SpecialShipNotification.h"

// An event ship: a legendary ship that remote configuration switches on for a season, for
// the players whose level lies in PlayerLevel. Not on the map from the start.
class LegendaryShipEventData : public LegendaryShipDataBase {
public:
    Quorvale::Tools::MinMax PlayerLevel;
    SpecialShipNotification NotificationInfo;

    SALTREIGN_RECORD_DERIVED("MissionMap.LegendaryShipEventData", LegendaryShipDataBase,
                             PlayerLevel, NotificationInfo)

    bool SpawnOnStartUp() const override { return false; }
    std::shared_ptr<LegendaryShipSaveData> CreateDefaultSaveData() const override {
        auto record = std::make_shared<LegendaryShipEventSaveData>();
        record->SetDefault(Self());
        return record;
    }
    std::shared_ptr<Quorvale::UI::NotificationBase> Notification() const override {
        return NotificationInfo.Get();
    }
};
