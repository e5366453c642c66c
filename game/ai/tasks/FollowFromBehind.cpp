/*
 * Works out a station behind the target on every tick and hands it to FollowStep as the
 * destination, with the target's own position as the point to measure.
 */
#include "game/ai/tasks/FollowFromBehind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FollowFromBehind::OnStart() {
    NavMeshMovement::OnStart();
    if (engine::GameObject* go = target.Value().Get())
        lastTargetPosition = Unseen(go->transform()->position(), moveDistance.Value());
    hasMoved = false;
}

engine::bt::TaskStatus FollowFromBehind::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (engine::GameObject* go = target.Value().Get()) {
        engine::Transform* t = go->transform();
        // A target at (0, 0, 100) heading along +z with TargetDistance 30 gives the station (0, 0,
        // 70).
        const engine::Vector3 station = t->position() - t->forward() * TargetDistance.Value();
        FollowStep(t->position(), station, moveDistance.Value(), stopDistance.Value(),
                   lastTargetPosition, hasMoved);
    }
    return engine::bt::TaskStatus::Running;
}

void FollowFromBehind::OnReset() {
    NavMeshMovement::OnReset();
    target = engine::Ref<engine::GameObject>();
    moveDistance = 2.0f;
}
