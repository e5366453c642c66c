#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace content {

// The player's ship outside battle: the bars "HullBar", "CrewBar" and "CargoBar" with their
// labels, in a strip "PlayerStats" at `position` under `parent`.
struct PlayerStats {
    static void Place(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace content
