#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine

namespace content {

// The harbour's power-up slot (content/prefabs/UI/PowerUps.cpp): "PowerUpSlot" at `at` under
// `parent`, a PowerUpItemUI with its icon "PowerUpSlotIcon", its fill "PowerUpSlotFill" (held
// of the most that may be held) and the held count "PowerUpSlotCount"; a tap offers the
// catalogue's power-up kPowerUp in the purchase popup (Equipment::kPowerUpMenu).
struct PowerUps {
    static constexpr const char* kSlot = "PowerUpSlot";
    static constexpr const char* kPowerUp = "BarrelDrop";  // the catalogue's save id
    static void PlaceSlot(engine::Transform* parent, engine::Vector2 at);
};

}  // namespace content
