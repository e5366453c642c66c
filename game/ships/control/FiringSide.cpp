/*
 * Stateless helpers that pick a ship's firing side, track enemies in its cone and ration the
 * crew's yells. The caller owns all the state (last yaw, side, cone, counter) and passes it in by
 * reference.
 */
#include "game/ships/control/FiringSide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/foundation/events/EventManager.h"

namespace {

bool SectorOf(float r, ::SlotType& side) {
    if ((r > 315.0f && r <= 360.0f) || (r >= 0.0f && r < 45.0f)) {
        side = ::SlotType::Front;
    } else if (r > 45.0f && r < 130.0f) {
        side = ::SlotType::Right;
    } else if (r > 135.0f && r < 220.0f) {
        side = ::SlotType::Back;
    } else if (r > 225.0f && r < 310.0f) {
        side = ::SlotType::Left;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool FiringSide::Evaluate(float cameraYaw, float shipYaw, float& lastYaw,
                          const std::array<bool, 5>& available, ::SlotType& side) {
    float r = cameraYaw - shipYaw;
    // One correction is enough when both yaws lie in [0, 360): camera 10 and ship 350 give -340,
    // then 20, which is Front.
    if (r < 0.0f) r += 360.0f;
    if (lastYaw != -1.0f && std::fabs(lastYaw - r) <= 5.0f) return false;
    // Stored before the sector is checked, so a rejected angle also counts as evaluated and the
    // next try needs another 5 degrees of turn.
    lastYaw = r;
    ::SlotType sector = side;
    if (!SectorOf(r, sector) || sector == side) return false;
    if (!available[static_cast<std::size_t>(sector)]) return false;
    side = sector;
    return true;
}

void FiringSide::EnterCone(Cone& cone, engine::Transform* ship, engine::Transform* enemy) {
    if (!enemy) return;
    if (std::none_of(cone.begin(), cone.end(), [&](const auto& e) { return e.Raw() == enemy; })) {
        cone.push_back(enemy);
    }
    // Announced on a repeated entry too, with a fresh distance.
    EventManager::ShipInFiringRange(enemy, (ship->position() - enemy->position()).SqrMagnitude());
}

bool FiringSide::ExitCone(Cone& cone, engine::Transform* enemy) {
    std::erase_if(cone, [&](const auto& e) { return e.Raw() == enemy; });
    if (!cone.empty()) return false;
    EventManager::NoShipInFiringRange();
    return true;
}

bool FiringSide::Yell(int& fireCounter) {
    // Counting down from 3 allows three silent shots in a row at most; the fourth yells.
    if (fireCounter < 1 || engine::Random::Range(0, 3) == 0) {
        fireCounter = 3;
        return true;
    }
    --fireCounter;
    return false;
}
