#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/arena/PickupType.h"

namespace Tindrel::Networking {

using PickupType = ::PickupType;

// A pickup the match server dropped, placed by the match controller under the server's id. Its
// touch, effects and the message to the server come with match controls and HUD, powers and
// status effects, the mortar, pickups, king of the hill; taking it away hands it back to the
// scene's pool.
class NetworkPickup : public engine::Behaviour {
public:
    struct PickupData {
        int ID = 0;
        PickupType Type = PickupType::None;
        engine::Vector3 Position;
    };

    int PickupID = 0;

    // The pickup goes away: back to the scene's pool.
    void OnPickup();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
