/*
 * Follows through FollowStep until a run routine, armed on each start, sets timeUp; OnUpdate turns
 * that flag into Failure on its next tick.
 */
#include "game/ai/tasks/FollowWithTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FollowWithTimer::OnStart() {
    NavMeshMovement::OnStart();
    if (engine::GameObject* go = target.Value().Get())
        lastTargetPosition = Unseen(go->transform()->position(), moveDistance.Value());
    hasMoved = false;
    // Left set from an earlier run, the flag would end this one on its first tick.
    timeUp = false;
    StartRunRoutine(TimeToFollow.Value(), [this] { timeUp = true; });
}

engine::bt::TaskStatus FollowWithTimer::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    // Tested before the step, so the tick that ends the run sends no further destination.
    if (timeUp) return engine::bt::TaskStatus::Failure;
    if (engine::GameObject* go = target.Value().Get()) {
        const engine::Vector3 p = go->transform()->position();
        FollowStep(p, p, moveDistance.Value(), stopDistance.Value(), lastTargetPosition, hasMoved);
    }
    return engine::bt::TaskStatus::Running;
}

void FollowWithTimer::OnReset() {
    NavMeshMovement::OnReset();
    target = engine::Ref<engine::GameObject>();
    moveDistance = 2.0f;
}
