#include "game/worldmap/MissionMapEvents.h"

#include "engine/core/StaticState.h"

// Every slot of the hub, each emptied again with the program's statics.
#define SALTREIGN_MISSION_MAP_DEFINE(event, ...)               \
    decltype(MissionMapEvents::event) MissionMapEvents::event; \
    SALTREIGN_RESET_STATIC_IN(Events, MissionMapEvents::event, MissionMapEvents::event.Clear());
SALTREIGN_MISSION_MAP_EVENTS(SALTREIGN_MISSION_MAP_DEFINE, SALTREIGN_MISSION_MAP_DEFINE)
#undef SALTREIGN_MISSION_MAP_DEFINE
