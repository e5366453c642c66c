#pragma once

#include "engine/core/Vector3.h"
#include "engine/serial/EngineValues.h"
#include "engine/serial/Fields.h"
#include "game/worldmap/MissionMapState.h"

// Where the player ship lies on the world map.
struct MapLocationSaveData {
    engine::Vector3 Position;
    engine::Vector3 Rotation;  // Euler angles, degrees
    ::MissionMapState MissionMapState = ::MissionMapState::None;

    SALTREIGN_RECORD("MapLocationSaveData", Position, Rotation, MissionMapState)
};
