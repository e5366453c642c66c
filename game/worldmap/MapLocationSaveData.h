#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/serial/EngineValues.h"
#include "engine/serial/Fields.h"
#include "game/worldmap/MissionMapState.h"

namespace engine {
class Transform;
}

// Where the player's ship lies on the world map and on which of the maps, so that it comes
// back there when a map scene loads. One record exists (PlayerData::MapLocationSaveData),
// saved with the profile as JSON under "PlayerMapPosition"; a new record (zero, None) puts
// the ship at the map's default location. The operations are in MapLocationSaveData.cpp of
// the world map (the profile only keeps and saves the record).
struct MapLocationSaveData {
    engine::Vector3 Position;
    engine::Vector3 Rotation;  // Euler angles, degrees
    ::MissionMapState MissionMapState = ::MissionMapState::None;

    // The transform's world position and Euler angles, on the map scene now loaded.
    void SetPosition(const engine::Transform& transform);
    // The same from a position and a rotation.
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Position and rotation zero, state None.
    void Reset() { *this = MapLocationSaveData(); }
    // A position stored on the other map moves to the loaded map's gate back to it: the gate's
    // ship spawn point, else a navigation-mesh point 10 units from the gate (the state then
    // stays on the old map). Nothing changes on the same map, with no map loaded, or when the
    // loaded map has no such gate.
    void CheckLocation();

    SALTREIGN_RECORD("MapLocationSaveData", Position, Rotation, MissionMapState)
};
