#pragma once

#include "engine/core/Vector3.h"

namespace Tindrel::Networking {

enum class PickupType : int { None = 0, Health = 1, Firebarrel = 2, FireWall = 3 };

// A pickup the match server drops (the pickups themselves come with the match spine: the match
// event hub, the match messages, the match controller).
class NetworkPickup {
public:
    struct PickupData {
        int ID = 0;
        PickupType Type = PickupType::None;
        engine::Vector3 Position;
    };
};

}  // namespace Tindrel::Networking
