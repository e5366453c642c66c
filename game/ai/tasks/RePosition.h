#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Breaks away from the target: runs to a flee point beside the ship (in world axes) chosen by
// where the target lies, 2 × `FleeDistanceAmount` sideways and half of it fore or aft, and
// succeeds on arrival (squared distance below `MoveDistance`). Every 2.5 s the point is taken
// afresh while the ship is still away from it, and at once when the target comes within 15
// units. Fails after `RunTime` seconds.
//
// With `SetFloatToSqr` only the arrival threshold is squared, since it is compared with a
// squared distance; the flee offset stays in plain units.
class RePosition : public NavMeshMovement {
public:
    engine::bt::SharedGameObject target;
    engine::bt::SharedBool SetFloatToSqr = true;
    engine::bt::SharedFloat MoveDistance = 2.0f;         // units (squared with the flag)
    engine::bt::SharedFloat FleeDistanceAmount = 20.0f;  // units
    engine::bt::SharedFloat RunTime = 7.5f;              // seconds
    engine::bt::SharedVector3 FleePosition;              // authored, not read
    BT_FIELDS_DERIVED(NavMeshMovement, target, SetFloatToSqr, MoveDistance, FleeDistanceAmount,
                      RunTime, FleePosition)

    engine::Vector3 lastTargetPosition;
    engine::Vector3 FleeDestination;
    bool hasMoved = false;
    float distance = 0.0f;          // squared, ship to `FleeDestination`
    float distanceToTarget = 0.0f;  // squared, ship to `lastTargetPosition`
    bool isRight = false;
    bool isForward = false;
    bool targetSet = false;
    bool startTimer = false;
    bool forceStop = false;

    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The flee point for a ship at `position` with axes `right` and `forward`, the target at
    // `targetPosition`, and flee size `size` (world axes).
    static engine::Vector3 FleePoint(engine::Vector3 position, engine::Vector3 right,
                                     engine::Vector3 forward, engine::Vector3 targetPosition,
                                     float size);

private:
    engine::Vector3 SetFleePoint();
};
