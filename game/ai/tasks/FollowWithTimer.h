#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Follows `target` for `TimeToFollow` seconds of game time, then answers Failure: a new
// destination whenever the target is at least `moveDistance` (plain distance) from the point
// last recorded, a stop once a ship under way is closer to it than `stopDistance`. Each start
// arms its own timer; a timer of an earlier run never ends a later one. Without a target it
// only waits for its timer.
class FollowWithTimer : public NavMeshMovement {
public:
    engine::bt::SharedGameObject target;
    engine::bt::SharedFloat TimeToFollow = 10.0f;  // seconds
    engine::bt::SharedFloat moveDistance = 2.0f;
    engine::bt::SharedFloat stopDistance = 0.0f;
    BT_FIELDS_DERIVED(NavMeshMovement, target, TimeToFollow, moveDistance, stopDistance)

    engine::Vector3 lastTargetPosition;
    bool hasMoved = false;
    bool timeUp = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;
};
