#pragma once

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

// The battle-mission event hub (so far only the end of a mission): `OnMissionFail` and
// `OnMissionComplete` are raised when the battle mission fails or is completed.
class MissionEvents {
public:
    MissionEvents() = delete;
    static inline EventSlot<Event> OnMissionFail;
    static inline EventSlot<Event> OnMissionComplete;
};
