#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

// The ship's end of the behaviour tree's attack order: the tree's attack action calls
// ShipAttack, and every weapon group of the ship listens on OnShipAttack.
class BehaviorEventListener : public engine::Behaviour {
public:
    engine::Event<engine::Transform*> OnShipAttack;

    // Raises OnShipAttack with the target's transform (nothing for no target).
    void ShipAttack(engine::GameObject* target);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
