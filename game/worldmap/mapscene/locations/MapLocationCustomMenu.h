#pragma once

#include <string>

#include "game/worldmap/mapscene/locations/MapIcon.h"

// A place whose entry opens the menu `MenuName` (closing its parent and kept in the history as
// the place says).
class MapLocationCustomMenu : public MapIcon {
public:
    std::string MenuName;
    bool CloseParent = true;
    bool SaveInHistory = true;

    void PlayerTriggerEnter() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
