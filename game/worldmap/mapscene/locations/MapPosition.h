#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/worldmap/api/MapLocationSaveData.h"

namespace engine {
class Transform;
}

// The map's operations on the player ship's map position record (MapLocationSaveData).
namespace MapPosition {

// The transform's world position and Euler angles, on the map scene now loaded.
void SetPosition(MapLocationSaveData& record, const engine::Transform& transform);
// The same from a position and a rotation.
void SetPosition(MapLocationSaveData& record, const engine::Vector3& position,
                 const engine::Quaternion& rotation);
// A position stored on the other map moves to the loaded map's gate back to it: the gate's
// ship spawn point, else a navigation-mesh point 10 units from the gate (the state then stays
// on the old map). Nothing changes on the same map, with no map loaded, or when the loaded map
// has no such gate.
void CheckLocation(MapLocationSaveData& record);

}  // namespace MapPosition
