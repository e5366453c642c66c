/*
 * Records where the player's ship lies together with the map scene loaded at that moment, and
 * carries a position saved on another map over to the matching gate of the loaded one.
 */
#include "game/worldmap/MapLocationSaveData.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/ships/locations/MapLocationMissionMapSwitch.h"

namespace {

::MissionMapState LoadedMap() {
    // Without a loader the state is None, which CheckLocation treats as no map loaded.
    LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    return loader ? loader->MissionMapState : ::MissionMapState::None;
}

}  // namespace

void MapLocationSaveData::SetPosition(const engine::Transform& transform) {
    Position = transform.position();
    Rotation = transform.eulerAngles();
    MissionMapState = LoadedMap();
}

void MapLocationSaveData::SetPosition(const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
    Position = position;
    Rotation = rotation.EulerAngles();
    MissionMapState = LoadedMap();
}

void MapLocationSaveData::CheckLocation() {
    const ::MissionMapState loaded = LoadedMap();
    if (loaded == ::MissionMapState::None || loaded == MissionMapState) return;
    // The gate sought is the one leading to the map the position was saved on; the first match
    // ends the search.
    for (MapLocationMissionMapSwitch* gate : MapLocationMissionMapSwitch::Gates()) {
        if (gate->MissionMapScene != MissionMapState) continue;
        if (engine::Transform* spawn = gate->ShipSpawnPoint.Get()) {
            SetPosition(*spawn);
        } else {
            // Rotation is left as saved, whereas a spawn point replaces position, rotation and
            // state together.
            Position =
                MapIcon::GetRandomNavMeshLocation(gate->transform()->position(), 10.0f, true);
        }
        return;
    }
}
