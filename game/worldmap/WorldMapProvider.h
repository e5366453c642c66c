#pragma once

#include "game/worldmap/api/IWorldMap.h"

// The world map's answers: the encounter generator, the pending encounter and treasure of the
// profile's scene-to-scene state, the current ship's spooky look and the port's cargo grids
// through the map's requests.
class WorldMapProvider : public IWorldMap {
public:
    std::shared_ptr<MissionMap::EnemyShipData> MakeEnemy(int level, Factions faction) override;
    std::shared_ptr<MissionMap::EnemyShipData> MakeNamedShip(int level, Factions faction,
                                                             const std::string& name,
                                                             bool localisedName) override;
    std::optional<EncounterSceneFlags> CurrentEnemy() override;
    bool CurrentShipIsSpoopy() override;
    std::optional<TreasureScenes> CurrentTreasure() override;
    void EnsureCurrentEnemy() override;
    Inventory* RequestShipInventory() override;
    Inventory* RequestWarehouseInventory() override;
};
