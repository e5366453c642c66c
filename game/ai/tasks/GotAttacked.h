#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class Health;

// Has the own ship been hit, and by whom? Once the ship's hull health (the `Health` on the
// tree's root object) has dropped and its health names a last attacker, the task answers
// Success and writes the attacker's object to `returnedObject`, for `searchTime` seconds from
// that first report (with `ResetReturnedObject`; the period is not renewed by later hits), or
// from then on (without it). Otherwise Failure. Its lines go to the debug log, since they come
// on every tick.
class GotAttacked : public engine::bt::Conditional {
public:
    engine::bt::SharedFloat searchTime = 10.0f;  // seconds
    bool ResetReturnedObject = true;
    engine::bt::SharedGameObject returnedObject;
    BT_FIELDS(searchTime, ResetReturnedObject, returnedObject)

    bool gotHealth = false;
    engine::Ref<Health> health;
    engine::Ref<engine::Transform> attacker;
    bool goTowardsAttacker = false;  // the hull has lost health since the task began watching
    float lastHealth = 0.0f;
    float currentHealth = 0.0f;
    engine::Ref<engine::NavMeshAgent> navAgent;
    float attackTime = -1.0f;  // game time at which the report expires; -1: none
    bool canSetTime = true;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};
