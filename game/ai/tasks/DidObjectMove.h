#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Vector3.h"
#include "game/ai/tasks/RunTag.h"

// Has a ship that stood still begun to move? The task watches `TargetObject` in 1.5 s windows,
// back to back while it is ticked: a window in which the target moved at most `MoveRadius`
// counts as standing still. Success when the last finished window stood still and the target
// has now moved more than `MinimalDistance` and less than `WithinDistance` since the current
// window began (all compared with the squared displacement; `SetFloatsToSqr` squares the three
// on creation). Squared displacements of 0.5 or less keep the last larger one.
//
// A conditional ends on every tick, so its windows span its runs: they last as long as the task.
// The start takes the target's position only when no window is running, so the displacement is
// measured from the window's start.
class DidObjectMove : public engine::bt::Conditional {
public:
    engine::bt::SharedGameObject TargetObject;
    engine::bt::SharedBool SetFloatsToSqr = false;
    engine::bt::SharedFloat MoveRadius = 5.0f;
    engine::bt::SharedFloat WithinDistance = 45.0f;
    engine::bt::SharedFloat MinimalDistance = 15.0f;
    BT_FIELDS(TargetObject, SetFloatsToSqr, MoveRadius, WithinDistance, MinimalDistance)

    engine::Vector3 lastTargetLocation;
    float radius = 0.0f;
    bool pauzeDistance = false;  // a window is running
    bool isStandingStill = false;
    float distance = 0.0f;        // last significant squared displacement
    float backupDistance = 0.0f;  // this tick's squared displacement
    bool inRange = false;

    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    RunTag windows_;  // never bumped: only the task's lifetime ends a window
};
