/*
 * Attaches the volume to the ship found, so that it follows the ship's moves and turns.
 */
#include "game/quests/givers/PerpendicularCheckTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/ships/control/Player.h"

bool PerpendicularCheckTrigger::Initialize() {
    Player* ship = engine::Object::FindObjectOfType<Player>();
    if (!ship) return false;
    transform()->SetParent(ship->transform(), false);
    // Set after parenting, because local values are measured from the ship.
    transform()->SetLocalPosition({0.0f, 0.0f, -5.0f});
    transform()->SetLocalRotation(engine::Quaternion::Identity());
    return true;
}
