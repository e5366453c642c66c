/*
 * Steers by sending a fresh flank point on each tick that has a target, while run routines raise
 * flags that OnUpdate reads. FlankPoint works from targetPosition, which callers must refresh
 * first, and leaves the squared distance that OnUpdate later compares with MoveDistance.
 * SideChoice changes followTargetSide after a delay, so a new side takes effect at the next flank
 * point.
 */
#include "game/ai/tasks/FlankSides.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vector3;
using engine::bt::TaskStatus;

// Side 1 with dot 0.5 gives (100, 0, 25). A dot of exactly 0 counts as not behind, so side 1 then
// gives (-100, 0, -25).
Vector3 FlankSides::FlankOffset(int side, float dot) {
    const Vector3 right{100, 0, 25};
    const Vector3 left{-100, 0, -25};
    if (side == 1) return dot > 0.0f ? right : left;
    return dot > 0.0f ? left : right;
}

// The band from -0.1 to 0.1 keeps a ship almost dead ahead or astern of the target from flipping
// sides: s = 0.05 keeps the current one.
int FlankSides::ChooseSide(float s, int current) {
    if (s > 0.1f) return 1;
    if (s < -0.1f) return 0;
    return current;
}

void FlankSides::OnAwake() {
    NavMeshMovement::OnAwake();
    // Squaring turns a MoveDistance of 20 into 400, a true range of 20 units; left unsquared, 20
    // is reached at about 4.5 units.
    if (SetFloatToSqr.Value()) {
        MoveDistance.SetValue(MoveDistance.Value() * MoveDistance.Value());
        HasMovedMinimalDistanceOf.SetValue(HasMovedMinimalDistanceOf.Value() *
                                           HasMovedMinimalDistanceOf.Value());
    }
}

void FlankSides::OnStart() {
    NavMeshMovement::OnStart();
    // These two flags end a run, so values left from the last one would make the first tick fail.
    targetIsNotMoving = false;
    forceStop = false;
    chooseSide = true;
    // A side choice of an ended run never comes back (its routine belongs to that run).
    attackSideRunning = false;
    if (!HasShip()) return;
    StartRunRoutine(TimerTime.Value(), [this] { forceStop = true; });
    if (engine::GameObject* go = Target.Value().Get()) {
        targetPosition = go->transform()->position();
        FlankPoint(*go);
    }
}

void FlankSides::FlankPoint(engine::GameObject& target) {
    const Vector3 ship = transform()->position();
    distance = (ship - targetPosition).SqrMagnitude();
    engine::Transform* t = target.transform();
    const float dot = Vector3::Dot(t->forward().Normalized(), (targetPosition - ship).Normalized());
    destination = t->TransformPoint(FlankOffset(followTargetSide, dot));
    SetDestination(destination);
    isMoving = true;
}

void FlankSides::SideChoice() {
    // OnUpdate can set chooseSide again while the routine is pending; this flag is what prevents a
    // second one from starting.
    attackSideRunning = true;
    chooseSide = false;
    StartRunRoutine(2.0f, [this] {
        if (engine::GameObject* go = Target.Value().Get()) {
            const Vector3 to = (targetPosition - transform()->position()).Normalized();
            // s is positive when the ship lies to the target's left. Without a target the side
            // stays as it was.
            const float s = Vector3::Dot(go->transform()->right().Normalized(), to);
            followTargetSide = ChooseSide(s, followTargetSide);
        }
        chooseSide = true;
        attackSideRunning = false;
    });
}

void FlankSides::SingleFlank() {
    // FlankPoint sets isMoving whenever there is a target, so this fallback serves ticks without
    // one. The flag lets it send its point, 50 units abeam of the ship, just once until OnUpdate
    // clears it.
    if (flank) return;
    engine::Transform* t = transform();
    const Vector3 side = followTargetSide == 0 ? t->right() : t->right() * -1.0f;
    destination = t->position() + side * 50.0f;
    SetDestination(destination);
    isMoving = true;
    flank = true;
}

TaskStatus FlankSides::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    if (engine::GameObject* go = Target.Value().Get()) {
        targetPosition = go->transform()->position();
        FlankPoint(*go);
        const Vector3 ship = transform()->position();
        const float d =
            Vector3::Dot(transform()->forward().Normalized(), (targetPosition - ship).Normalized());
        // 0.85 is the cosine of about 32 degrees, so this holds while the target is within that
        // angle of the bow or the stern.
        if (d < -0.85f || d > 0.85f) {
            StartRunRoutine(8.0f, [this] {
                // The flag is read when the routine fires: a target that is abeam at that moment
                // does not end the run.
                if (targetIsNotOnSide) targetIsNotMoving = true;
            });
            targetIsNotOnSide = true;
        } else {
            targetIsNotOnSide = false;
        }
    }
    if (chooseSide && !attackSideRunning) SideChoice();
    if (!isMoving) SingleFlank();
    if (distance <= MoveDistance.Value()) {
        flank = false;
        chooseSide = true;
        isMoving = false;
    }
    return forceStop || targetIsNotMoving ? TaskStatus::Failure : TaskStatus::Running;
}
