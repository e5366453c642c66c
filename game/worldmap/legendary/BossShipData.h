#pragma once

#include <memory>
#include <string>

#include "game/foundation/core/MinMax.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"
#include "game/worldmap/legendary/SpecialShipNotification.h"

// A boss of the map's chain: only the first undefeated boss stands on the map. BossName is
// the name the shipyard's boss-kill requirements compare with.
class BossShipData : public LegendaryShipDataBase {
public:
    std::string BossName;
    Quorvale::Tools::MinMax PlayerLevel;
    SpecialShipNotification NotificationInfo;

    SALTREIGN_RECORD_DERIVED("MissionMap.BossShipData", LegendaryShipDataBase, BossName,
                             PlayerLevel, NotificationInfo)

    bool SpawnOnStartUp() const override { return true; }
    std::shared_ptr<LegendaryShipSaveData> CreateDefaultSaveData() const override {
        auto record = std::make_shared<BossShipSaveData>();
        record->SetDefault(Self());
        return record;
    }
    std::shared_ptr<Quorvale::UI::NotificationBase> Notification() const override {
        return NotificationInfo.Get();
    }
};

// Whether a boss record is the boss a requirement names: its definition's BossName, or its id
// when the definition is not a boss definition.
inline bool IsBoss(const std::shared_ptr<LegendaryShipSaveData>& record, const std::string& name) {
    if (!record) return false;
    if (auto boss = std::dynamic_pointer_cast<BossShipData>(record->LegendaryShipData))
        return boss->BossName == name;
    return record->Id == name;
}
