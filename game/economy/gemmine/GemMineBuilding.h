#pragma once

#include "game/hub/menus/Building.h"

namespace Quorvale::Hub {

// The gem mine in the harbour: a Building that, while enabled, shows at least its level-1
// model whenever the shop's gem-mine product activates the mine.
class GemMineBuilding : public Building {
public:
    using Building::UpdateBuilding;
    void UpdateBuilding();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->buildings = buildings;
        copy->menuData = menuData;
        return copy;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::Hub
