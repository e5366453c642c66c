#pragma once

#include <string>

#include "game/worldmap/mapscene/MapShip.h"

namespace MissionMap {

// A map ship that opens a menu of its own when engaged instead of the encounter dialog (the
// base of the boss ship and of the travelling merchant's ship). While enabled it stays active
// and listed; disabling it takes it off the ship-info panel.
class CustomMapShip : public MapShip {
public:
    std::string MissionMenu;  // the menu id it opens

    // Opens `MissionMenu` aimed at this ship (a world-target root is handed the ship's
    // transform), closing its parent and entering the history.
    void LoadMissionMenu() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MissionMap
