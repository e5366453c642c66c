#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Roams between random points: each new point lies a random step (between `minWanderDistance`
// and `maxWanderDistance`) from the ship's current position, or from where it stood when the
// task started (`stayInRangeOfStartPosition`), in the ship's heading turned at random by up to
// `wanderRate` per attempt, at height 0. With `maxPauseDuration` above 0 it waits a random
// pause at each point but the first; otherwise it moves on at once. Always answers Running.
//
// The first point is sought on start, from where the ship is.
class WanderArea : public NavMeshMovement {
public:
    engine::bt::SharedBool stayInRangeOfStartPosition = false;
    engine::bt::SharedFloat minWanderDistance = 20.0f;  // units
    engine::bt::SharedFloat maxWanderDistance = 20.0f;  // units
    engine::bt::SharedFloat wanderRate = 2.0f;
    engine::bt::SharedFloat minPauseDuration = 0.0f;  // seconds
    engine::bt::SharedFloat maxPauseDuration = 0.0f;  // seconds; 0 or less: no pauses
    engine::bt::SharedInt targetRetries = 1;
    BT_FIELDS_DERIVED(NavMeshMovement, stayInRangeOfStartPosition, minWanderDistance,
                      maxWanderDistance, wanderRate, minPauseDuration, maxPauseDuration,
                      targetRetries)

    float pauseTime = 0.0f;
    float destinationReachTime = 0.0f;  // game time of arrival; -1: not arrived yet
    engine::Vector3 startposition;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

    // Tries `targetRetries` times to find a point on the navigation mesh and heads for it.
    bool TrySetTarget();
    // The wander point from `base` along `direction` at `step` units, at height 0.
    static engine::Vector3 WanderPoint(engine::Vector3 base, engine::Vector3 direction, float step);
};
