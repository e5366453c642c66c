#pragma once

#include "engine/core/Transform.h"
#include "game/ai/tasks/NavMeshMovement.h"

// Steers to the point just ahead of the target: on start, the target's position plus its
// forward vector times its speed (the velocity of the rigid body on the target's root object,
// none counting as still; MovementMath::PredictedLocation), a world point kept for the run.
// With `useTimer` the task ends with Failure `StopRunningAfter` seconds after its start;
// otherwise it steers until the tree ends it.
class AttackForward : public NavMeshMovement {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedGameObject Self;  // authored, not read
    bool useTimer = false;
    engine::bt::SharedFloat StopRunningAfter = 0.0f;  // seconds
    BT_FIELDS_DERIVED(NavMeshMovement, Target, Self, useTimer, StopRunningAfter)

    bool stopRunning = false;
    engine::Vector3 destination;  // the last destination handed to the agent
    engine::Vector3 enemyPos;     // the aim point (world)
    bool destinationSet = false;
    engine::Ref<engine::Transform> targetTransform;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    bool sent_ = false;  // `destination` was handed to the agent in this run
};
