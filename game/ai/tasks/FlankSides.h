#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Holds a point 100 units abeam of the target and 25 along its heading: on the side that the
// side choice found (every 2 s, from which side of the target the ship lies), fore or aft by
// where the ship lies along the target. Ends with Failure after `TimerTime` seconds, or when an
// 8-second check finds the target still ahead of or astern of the ship; never succeeds.
//
// The target's local offset: with `followTargetSide` 1, (100, 0, 25) when the ship is behind
// the target, else (-100, 0, -25); with 0 the other way round.
class FlankSides : public NavMeshMovement {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedBool SetFloatToSqr = false;
    engine::bt::SharedFloat MoveDistance = 20.0f;  // compared with the squared distance
    engine::bt::SharedFloat HasMovedMinimalDistanceOf = 12.5f;
    engine::bt::SharedBool UseTimer = true;     // not read: the timer always runs
    engine::bt::SharedFloat TimerTime = 10.0f;  // seconds
    BT_FIELDS_DERIVED(NavMeshMovement, Target, SetFloatToSqr, MoveDistance,
                      HasMovedMinimalDistanceOf, UseTimer, TimerTime)

    engine::Vector3 targetPosition;
    engine::Vector3 destination;
    float distance = 0.0f;  // squared, ship to `targetPosition`
    int followTargetSide = 0;
    bool chooseSide = true;
    bool isMoving = true;
    bool flank = false;
    bool targetIsNotMoving = false;
    bool targetIsNotOnSide = false;
    bool attackSideRunning = false;
    bool forceStop = false;

    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The flank point's offset in the target's axes for `dot` = dot(target forward, direction
    // from the ship to the target) (positive: the ship is behind the target).
    static engine::Vector3 FlankOffset(int side, float dot);
    // The side that a side-choice value s picks: 1 above 0.1, 0 below -0.1, else `current`.
    static int ChooseSide(float s, int current);

private:
    void FlankPoint(engine::GameObject& target);
    void SideChoice();
    void SingleFlank();
};
