/*
 * Seeds lastTargetPosition on start and leaves each tick to FollowStep, passing the target's
 * position both as the point to measure and as the point to steer for.
 */
#include "game/ai/tasks/Follow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Follow::OnStart() {
    NavMeshMovement::OnStart();
    if (engine::GameObject* go = target.Value().Get())
        lastTargetPosition = Unseen(go->transform()->position(), moveDistance.Value());
    hasMoved = false;
}

engine::bt::TaskStatus Follow::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    // Losing the target merely skips the step; the task stays Running and resumes if one is set
    // again.
    if (engine::GameObject* go = target.Value().Get()) {
        const engine::Vector3 p = go->transform()->position();
        FollowStep(p, p, moveDistance.Value(), stopDistance.Value(), lastTargetPosition, hasMoved);
    }
    return engine::bt::TaskStatus::Running;
}

void Follow::OnReset() {
    NavMeshMovement::OnReset();
    moveDistance = 2.0f;
    stopDistance = 0.0f;
}
