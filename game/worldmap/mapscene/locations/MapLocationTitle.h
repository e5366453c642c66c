#pragma once

#include <string>

#include "game/worldmap/mapscene/locations/MapIcon.h"

// A named place of the map: its title icon shows the localisation key `Title`; entering it does
// nothing.
class MapLocationTitle : public MapIcon {
public:
    std::string Title;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
