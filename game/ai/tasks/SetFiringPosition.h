#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Turns the ship's hull (the agent's own turning off) so that it looks along the target's
// side axis: on the very first tick along the target's right when the ship lies on the
// target's left, from then on along the target's left. Never ends by itself (always Running);
// without a target it does nothing.
class SetFiringPosition : public NavMeshMovement {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedFloat DistanceFromTarget = 0.0f;  // output: squared, on start
    engine::bt::SharedFloat rotationSpeed = 1.0f;       // turning rate factor
    BT_FIELDS_DERIVED(NavMeshMovement, Target, DistanceFromTarget, rotationSpeed)

    bool changeToAttackPosition = false;
    bool getOutOfAttackRange = false;
    float targetIsOnSide = 0.0f;
    bool sideIsSet = false;
    bool conditionsAreNotMet = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
};
