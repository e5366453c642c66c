#pragma once

#include "engine/core/Transform.h"
#include "game/worldmap/locations/MissionMapPort.h"

namespace MissionMap {

// A plain yes-or-no engagement panel that stands in for the encounter dialog: a ship's
// encounter (StartCombat) shows it; yes loads the battle of the pending encounter on the
// default campaign map at time scale 1, no hides it.
class MissionMapCombat : public ::MissionMapMenu {
public:
    void OnMenuYes() override;
    void OnMenuNo() override;
    void OnOpenMenu(engine::Transform* ship);
    void OnOpenMenu() { Show(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MissionMap
