#include "game/ai/tasks/AttackForward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

engine::Vector3 AttackForward::SideOffset(const engine::Transform& target, engine::Vector3 ship) {
    const engine::Vector3 t = target.position();
    const float side = engine::Mathf::Sign(engine::Vector3::Dot(target.right(), t - ship));
    return {0.5f * engine::Vector3::Distance(ship, t) * side, 0.0f, 100.0f};
}

void AttackForward::OnStart() {
    NavMeshMovement::OnStart();
    stopRunning = false;
    destinationSet = false;
    engine::GameObject* go = Target.Value().Get();
    targetTransform = go ? go->transform() : nullptr;
    if (targetTransform && transform()) {
        enemyPos = SideOffset(*targetTransform, transform()->position());
        destinationSet = true;
    }
    StartRunRoutine(StopRunningAfter.Value(), [this] {
        if (useTimer) stopRunning = true;
    });
}

engine::bt::TaskStatus AttackForward::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (stopRunning) return engine::bt::TaskStatus::Failure;
    if (destinationSet && targetTransform) {
        destination = targetTransform->TransformPoint(enemyPos);
        SetDestination(destination);
    }
    return engine::bt::TaskStatus::Running;
}
