/*
 * Fixes one aim point when the task starts and sends it to the agent on the first update, then
 * keeps answering Running until the timer or the tree ends the run. Without a target no
 * destination is sent.
 */
#include "game/ai/tasks/AttackForward.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ships/MovementMath.h"

void AttackForward::OnStart() {
    NavMeshMovement::OnStart();
    // Cleared on every start, or a timeout from an earlier run would fail the new one on its first
    // update.
    stopRunning = false;
    destinationSet = false;
    sent_ = false;
    engine::GameObject* go = Target.Value().Get();
    targetTransform = go ? go->transform() : nullptr;
    if (targetTransform) {
        const engine::Rigidbody* body =
            targetTransform->root()->gameObject()->GetComponent<engine::Rigidbody>();
        const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3();
        enemyPos = MovementMath::PredictedLocation(*targetTransform, velocity, 5.0f, false);
        destinationSet = true;
    }
    // The wait is started in either mode; `useTimer` is read when it fires.
    StartRunRoutine(StopRunningAfter.Value(), [this] {
        if (useTimer) stopRunning = true;
    });
}

engine::bt::TaskStatus AttackForward::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (stopRunning) return engine::bt::TaskStatus::Failure;
    // The aim stays put for the run: it is handed to the agent once.
    if (destinationSet && (!sent_ || destination != enemyPos)) {
        destination = enemyPos;
        SetDestination(destination);
        sent_ = true;
    }
    return engine::bt::TaskStatus::Running;
}
