#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ships/api/SlotType.h"

// The firing side of a player's ship from the battle camera's world yaw.
//
// r = camera yaw - ship yaw, moved into [0, 360). It is evaluated only when lastYaw is -1 or r
// differs from it by more than 5 degrees (not wrapped); then lastYaw = r. Sectors: Front
// 315 < r <= 360 or 0 <= r < 45, Right 45 < r < 130, Back 135 < r < 220, Left 225 < r < 310;
// exactly 45 and the bands 130..135, 220..225, 310..315 keep the side. A side without guns
// (available[side] false) is never chosen.
struct FiringSide {
    // True when the side changes; `side` holds the current side and gets the new one.
    static bool Evaluate(float cameraYaw, float shipYaw, float& lastYaw,
                         const std::array<bool, 5>& available, ::SlotType& side);

    // The ships in the firing cone: an enemy entering is added once and announced with its
    // squared distance (EventManager::ShipInFiringRange); one leaving is removed, and an empty
    // cone is announced (NoShipInFiringRange). ExitCone answers whether the cone is empty.
    using Cone = std::vector<engine::Ref<engine::Transform>>;
    static void EnterCone(Cone& cone, engine::Transform* ship, engine::Transform* enemy);
    static bool ExitCone(Cone& cone, engine::Transform* enemy);

    // The crew's yell after a shot: certain when the counter has run out, else one in three;
    // a yell sets the counter to 3, a silent shot counts it down.
    static bool Yell(int& fireCounter);
};
