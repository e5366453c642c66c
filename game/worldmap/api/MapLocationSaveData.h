#pragma once

#include "engine/core/Vector3.h"
#include "engine/serial/EngineValues.h"
#include "engine/serial/Fields.h"
#include "game/worldmap/api/MissionMapState.h"

// Where the player's ship lies on the world map and on which of the maps, so that it comes
// back there when a map scene loads. One record exists (PlayerData::MapLocationSaveData),
// saved with the profile as JSON under "PlayerMapPosition"; a new record (zero, None) puts
// the ship at the map's default location. The profile only keeps and saves the record; the
// map's operations on it are in mapscene/locations/MapPosition.h.
struct MapLocationSaveData {
    engine::Vector3 Position;
    engine::Vector3 Rotation;  // Euler angles, degrees
    ::MissionMapState MissionMapState = ::MissionMapState::None;

    // Position and rotation zero, state None.
    void Reset() { *this = MapLocationSaveData(); }

    SALTREIGN_RECORD("MapLocationSaveData", Position, Rotation, MissionMapState)
};
