#pragma once

#include "game/worldmap/TreasureID.h"
#include "game/worldmap/locations/MapLocation.h"

// The spot of an active treasure map's treasure, placed by the map's controller. Its hunt, its
// menu and its rewards come with Treasures and settlements: treasure spots and hunts, the
// treasure-map menu and rewards, the settlement menu, map animations and markers.
class MapTreasure : public MapLocation {
public:
    MapTreasure() { LocationType = ::LocationType::Treasure; }

    ::TreasureID TreasureID = ::TreasureID::None;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
