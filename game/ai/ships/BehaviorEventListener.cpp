/*
 * Passes the target of an attack order on to the ship's listeners as a transform.
 */
#include "game/ai/ships/BehaviorEventListener.h"

#include "engine/core/GameObject.h"

void BehaviorEventListener::ShipAttack(engine::GameObject* target) {
    if (target && !OnShipAttack.Empty()) OnShipAttack.Invoke(target->transform());
}
