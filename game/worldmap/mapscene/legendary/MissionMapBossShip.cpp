/*
 * Stands the bosses whose turn has come at the single BossSpawns transform and keeps references to
 * them for later removal. Start reads the saved list and spawns through SpawnSpecialShip,
 * RemoveShip destroys by definition id, and OnDestroy takes down what remains.
 */
#include "game/worldmap/mapscene/legendary/MissionMapBossShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/legendary/MissionMapLegendaryShips.h"

namespace MissionMap {

void MissionMapBossShip::Start() {
    const auto list = BossShipSaveDataHelper::LoadList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->Defeated) continue;
        // A missing predecessor counts as undefeated. With a list of defeated, undefeated,
        // undefeated, index 1 spawns and index 2 waits.
        if (i > 0 && !(list[i - 1] && list[i - 1]->Defeated)) continue;
        if (MapShip* ship = SpawnSpecialShip(NPCShipTemplate, list[i], BossSpawns.Get()))
            _bossShips.emplace_back(ship);
    }
}

void MissionMapBossShip::RemoveShip(const std::string& id) {
    std::erase_if(_bossShips, [&](const engine::Ref<MapShip>& ship) {
        MapShip* s = ship.Get();
        // References whose ship is already gone are dropped here too, whatever the id.
        if (!s) return true;
        auto encounter = std::dynamic_pointer_cast<LegendaryEnemyShipData>(s->ShipData);
        if (!encounter || !encounter->ShipData || encounter->ShipData->id != id) return false;
        engine::Object::Destroy(s->gameObject());
        return true;
    });
}

void MissionMapBossShip::OnDestroy() {
    for (const auto& ship : _bossShips) {
        MapShip* s = ship.Get();
        if (!s) continue;
        auto encounter = std::dynamic_pointer_cast<LegendaryEnemyShipData>(s->ShipData);
        if (encounter && encounter->ShipData) {
            // The definition is shared and may outlive the ship, so its notification loses its
            // action before the ship goes.
            if (auto notification = encounter->ShipData->Notification())
                notification->OnActivate = nullptr;
        }
        engine::Object::Destroy(s->gameObject());
    }
    _bossShips.clear();
}

}  // namespace MissionMap
