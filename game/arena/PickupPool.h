#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SpawnPool;

namespace Tindrel::Networking {

// The match scene's pool of pickups: answers the match hub's pickup spawn and despawn requests
// from the spawn pool on its own object while enabled.
class PickupPool : public engine::Behaviour {
public:
    engine::Transform* Spawn(engine::Transform* pickup);
    void Despawn(engine::Transform* pickup);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tindrel::Networking
