#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/events/HubEvents.h"

namespace Quorvale::Hub {

// A locked entry of a building page: a tap sends the player to the building's upgrade page.
class LockedItem : public engine::Behaviour {
public:
    void OnClick() { HubEvents::OpenUpgradePage(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Quorvale::Hub
