/*
 * Sends the ship to a flee point worked out from where the target lies, and replaces that point
 * while the run lasts. targetSet paces the work: a tick that finds it set clears it, starts a 2.5
 * s routine and measures distances, and the ticks between only wait. The run ends with Success
 * when a measurement finds the ship near its flee point, or with Failure once RunTime has passed.
 */
#include "game/ai/tasks/RePosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vector3;
using engine::bt::TaskStatus;

Vector3 RePosition::FleePoint(Vector3 position, Vector3 right, Vector3 forward,
                              Vector3 targetPosition, float size) {
    const Vector3 d = (targetPosition - position).Normalized();
    const bool onRight = Vector3::Dot(right.Normalized(), d) > 0.0f;
    const bool ahead = Vector3::Dot(forward.Normalized(), d) > 0.0f;
    // The ship's axes only choose the signs; the offsets are added along the world axes. For size
    // 10, a target ahead and to the right gives x -20 and z +5, one astern and to the right x +20
    // and z -5.
    const float x = ahead == onRight ? -2.0f * size : 2.0f * size;
    const float z = ahead ? 0.5f * size : -0.5f * size;
    return {position.x + x, position.y, position.z + z};
}

void RePosition::OnAwake() {
    NavMeshMovement::OnAwake();
    // MoveDistance is compared with squared distances, so a plain length is squared here, once on
    // creation: 6 becomes 36.
    if (SetFloatToSqr.Value()) MoveDistance.SetValue(MoveDistance.Value() * MoveDistance.Value());
}

Vector3 RePosition::SetFleePoint() {
    engine::Transform* t = transform();
    const Vector3 d = (lastTargetPosition - t->position()).Normalized();
    isRight = Vector3::Dot(t->right().Normalized(), d) > 0.0f;
    isForward = Vector3::Dot(t->forward().Normalized(), d) > 0.0f;
    FleeDestination = FleePoint(t->position(), t->right(), t->forward(), lastTargetPosition,
                                FleeDistanceAmount.Value());
    // Has the next tick measure the distances and start a routine for the new point.
    targetSet = true;
    return FleeDestination;
}

void RePosition::OnStart() {
    // Has to come before the flags are cleared: it cuts off the earlier run's routines, which
    // would otherwise set targetSet or forceStop again.
    NavMeshMovement::OnStart();
    engine::GameObject* go = target.Value().Get();
    if (go) lastTargetPosition = go->transform()->position();
    hasMoved = false;
    targetSet = false;
    startTimer = false;
    forceStop = false;
    if (go && HasShip()) SetDestination(SetFleePoint());
}

TaskStatus RePosition::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    // When the target is gone its last known position stays in use.
    if (engine::GameObject* go = target.Value().Get())
        lastTargetPosition = go->transform()->position();
    if (targetSet) {
        // Get away: after 2.5 s, head for a fresh point while still away from this one.
        targetSet = false;
        StartRunRoutine(2.5f, [this] {
            if (distance > MoveDistance.Value() / 3.0f) SetDestination(SetFleePoint());
            // Set even when no fresh point was needed, since without it no later tick would
            // measure the distance again.
            targetSet = true;
        });
        // This block is entered many times in a run, but RunTime must count from the first entry,
        // so the flag lets one timer start.
        if (!startTimer) {
            startTimer = true;
            StartRunRoutine(RunTime.Value(), [this] {
                forceStop = true;
                startTimer = false;
            });
        }
        const Vector3 ship = transform()->position();
        distance = (ship - FleeDestination).SqrMagnitude();
        distanceToTarget = (ship - lastTargetPosition).SqrMagnitude();
        // 225 is 15 squared: a target closer than 15 units gets a new flee point at once, without
        // the 2.5 s wait.
        if (distanceToTarget < 225.0f) {
            targetSet = false;
            SetDestination(SetFleePoint());
        }
        // `distance` was taken before any new point was set above, so this tests the point the
        // ship was heading for until now. It also comes before forceStop, so an arrival wins over
        // the time limit.
        if (distance < MoveDistance.Value()) return TaskStatus::Success;
    }
    return forceStop ? TaskStatus::Failure : TaskStatus::Running;
}
