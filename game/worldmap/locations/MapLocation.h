#pragma once

#include "game/worldmap/LocationType.h"
#include "game/worldmap/locations/MapIcon.h"

// A map location whose entry is chosen by its kind. The entries of the kinds, its icon record
// and building data come with The map scene: world-map controller, ship pool and registry,
// convoys, map locations and the port; a death pile's location (DroppedLoot) does nothing on
// entry.
class MapLocation : public MapIcon {
public:
    ::LocationType LocationType = ::LocationType::Hub;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
