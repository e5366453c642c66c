#pragma once

#include <memory>
#include <string>

#include "engine/serial/Fields.h"
#include "game/foundation/content/ShipType.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"

namespace MissionMap {
class LegendaryEnemyShipData;
}

// The saved state of one legendary ship of the world map (and the base of the event and boss
// records). Only Id, LevelAdd, Defeated, IsVideoAdRewardsAdded and Season are saved; the
// definition is linked after loading.
class LegendaryShipSaveData : public std::enable_shared_from_this<LegendaryShipSaveData> {
public:
    virtual ~LegendaryShipSaveData() = default;

    std::shared_ptr<LegendaryShipDataBase> LegendaryShipData;  // not saved
    std::string Id;
    int LevelAdd = 0;  // the player's level when the record was made
    bool Defeated = false;
    bool IsVideoAdRewardsAdded = false;  // the video rewards were unlocked for this ship
    int Season = -1;                     // an event record's season; -1 without one

    SALTREIGN_RECORD("LegendaryShipSaveData", Id, LevelAdd, Defeated, IsVideoAdRewardsAdded, Season)

    // Links the definition, takes its id and the player's level now (0 without a profile).
    virtual void SetDefault(const std::shared_ptr<LegendaryShipDataBase>& definition);
    // The definition's ship type; an event record keeps its own.
    virtual ::ShipType ShipType() const {
        return LegendaryShipData ? LegendaryShipData->ShipType : ::ShipType::El_Gigante;
    }
    virtual void SetShipType(::ShipType) {}
    bool CanSpawn() const { return !Defeated; }
    // The definition's Level + LevelAdd; 0 without a definition.
    int GetLevel() const { return LegendaryShipData ? LegendaryShipData->Level + LevelAdd : 0; }
    // A new encounter of this ship at GetLevel(), linked to this record and its definition.
    virtual std::shared_ptr<MissionMap::LegendaryEnemyShipData> GetShipData();
};

// The saved state of an event ship: a legendary record with the ship type that remote
// configuration chose.
class LegendaryShipEventSaveData : public LegendaryShipSaveData {
public:
    ::ShipType _shipType = ::ShipType::El_Gigante;

    SALTREIGN_RECORD_DERIVED("MissionMap.LegendaryShipEventSaveData", LegendaryShipSaveData,
                             _shipType)

    ::ShipType ShipType() const override { return _shipType; }
    void SetShipType(::ShipType value) override { _shipType = value; }
};

// The saved state of one boss ship; its encounter is a boss encounter.
class BossShipSaveData : public LegendaryShipSaveData {
public:
    SALTREIGN_RECORD_DERIVED("BossShipSaveData", LegendaryShipSaveData)

    std::shared_ptr<MissionMap::LegendaryEnemyShipData> GetShipData() override;
};
