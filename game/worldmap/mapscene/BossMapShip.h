#pragma once

#include "engine/core/Color.h"
#include "game/worldmap/mapscene/CustomMapShip.h"

namespace MissionMap {

// A boss's ship on the world map: a custom map ship with its marker colour and tier, placed
// by MissionMapBossShip (legendary/), whose own menu is the boss's encounter dialog.
class BossMapShip : public CustomMapShip {
public:
    engine::Color BossShip{0.0f, 0.0f, 0.0f, 0.5f};
    int tier = 0;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace MissionMap
