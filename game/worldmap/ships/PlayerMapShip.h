#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MapIcon;

namespace MissionMap {

// The player's ship on the world map, in its least form: it answers who the player is
// (RequestPlayer), announces itself to the map's ships, and marks the one place it heads for
// (`isTargeted`; choosing another clears the others). Its steering, touch targeting, route
// line, companions, hunter lists and engagement come with The player sails and engages: the
// player's map ship, the map camera, touch panel and speed slider.
class PlayerMapShip : public engine::Behaviour {
public:
    // Heads for `place` (none: for no place).
    void SetDestination(MapIcon* place);
    MapIcon* Destination() const { return destination_.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Ref<MapIcon> destination_;
};

}  // namespace MissionMap
