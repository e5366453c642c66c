#pragma once

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

// The scene loader (so far only its notification): `OnSceneLoaded` is raised once after every
// scene set has finished loading.
class LoadInScenes {
public:
    static inline EventSlot<Event> OnSceneLoaded;
};
