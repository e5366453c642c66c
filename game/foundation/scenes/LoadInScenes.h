#pragma once

#include <functional>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

// The scene loader (so far only its notification and two of its switches): `OnSceneLoaded` is
// raised once after every scene set has finished loading; `ShowAdvertisement` lets the next
// scene change show an advert (a battle sets it); `LoadMissionMap` loads the world map, set by
// the loader once the world map exists (nothing happens while it is unset).
class LoadInScenes {
public:
    static inline EventSlot<Event> OnSceneLoaded;
    static inline bool ShowAdvertisement = false;
    static inline std::function<void()> LoadMissionMap;
};
