#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/worldmap/MissionMapState.h"
#include "game/worldmap/locations/MapIcon.h"

// A gate to the other world map: which map it leads to and where a ship arriving from that
// map appears (none: near the gate). Its entry and scene switch come with The map scene:
// world-map controller, ship pool and registry, convoys, map locations and the port.
class MapLocationMissionMapSwitch : public MapIcon {
public:
    ::MissionMapState MissionMapScene = ::MissionMapState::None;
    engine::Ref<engine::Transform> ShipSpawnPoint;
};
