#pragma once

#include "engine/core/Transform.h"
#include "game/ai/tasks/NavMeshMovement.h"

// Steers to a point beside and ahead of the target: (0.5 × distance to the target × side, 0,
// 100) in the target's own axes, where side is +1 when the ship is on the target's left (or
// abeam) and -1 on its right, taken on start and converted to the world every tick, so the
// point travels with the target. With `useTimer` the task ends with Failure `StopRunningAfter`
// seconds after its start; otherwise it steers until the tree ends it.
class AttackForward : public NavMeshMovement {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedGameObject Self;  // authored, not read
    bool useTimer = false;
    engine::bt::SharedFloat StopRunningAfter = 0.0f;  // seconds
    BT_FIELDS_DERIVED(NavMeshMovement, Target, Self, useTimer, StopRunningAfter)

    bool stopRunning = false;
    engine::Vector3 destination;
    engine::Vector3 enemyPos;  // the aim point in the target's own axes
    bool destinationSet = false;
    engine::Ref<engine::Transform> targetTransform;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The side offset for the ship at `ship` and the target `target`, in the target's axes.
    static engine::Vector3 SideOffset(const engine::Transform& target, engine::Vector3 ship);
};
