/*
 * Writes the ship's position, rotation and map into the save record, and moves a record made on
 * another map to the matching gate of the loaded one.
 */
#include "game/worldmap/mapscene/locations/MapPosition.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"

namespace MapPosition {

namespace {

::MissionMapState LoadedMap() {
    // Without a loader the answer is None, which CheckLocation treats as nothing to correct.
    LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    return loader ? loader->MissionMapState : ::MissionMapState::None;
}

}  // namespace

void SetPosition(MapLocationSaveData& record, const engine::Transform& transform) {
    record.Position = transform.position();
    record.Rotation = transform.eulerAngles();
    record.MissionMapState = LoadedMap();
}

void SetPosition(MapLocationSaveData& record, const engine::Vector3& position,
                 const engine::Quaternion& rotation) {
    record.Position = position;
    record.Rotation = rotation.EulerAngles();
    record.MissionMapState = LoadedMap();
}

void CheckLocation(MapLocationSaveData& record) {
    const ::MissionMapState loaded = LoadedMap();
    if (loaded == ::MissionMapState::None || loaded == record.MissionMapState) return;
    for (MapLocationMissionMapSwitch* gate : MapLocationMissionMapSwitch::Gates()) {
        // A gate's MissionMapScene is where it leads. A record from map X checked on map Y
        // therefore needs the gate in Y that leads to X; the first enabled match wins.
        if (gate->MissionMapScene != record.MissionMapState) continue;
        if (engine::Transform* spawn = gate->ShipSpawnPoint.Get()) {
            // This also stamps the loaded map, so a second check returns early.
            SetPosition(record, *spawn);
        } else {
            record.Position =
                MapIcon::GetRandomNavMeshLocation(gate->transform()->position(), 10.0f, true);
        }
        return;
    }
}

}  // namespace MapPosition
