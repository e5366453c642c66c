#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/tasks/NavMeshMovement.h"

// Follows `target` while turning the hull across the target's heading. With `useTagAndTarget`
// the target is the nearest of the candidates listed on start (the target, then the live ships
// tagged `targetTag`), chosen afresh every tick (ties keep the earlier one; destroyed ones are
// skipped). A new destination when the target has moved at least `moveDistance` (plain
// distance); near it (under `moveDistance`) the ship stops within `standStillAttackDistance`
// and otherwise closes in. Answers Failure while there is no target, else Running.
class FollowWhenAttacking : public NavMeshMovement {
public:
    engine::bt::SharedBool useTagAndTarget = false;
    engine::bt::SharedString targetTag = std::string();
    engine::bt::SharedGameObject target;
    engine::bt::SharedFloat moveDistance = 2.0f;
    engine::bt::SharedFloat stayWithinDistance = 0.0f;  // not used
    engine::bt::SharedFloat standStillAttackDistance = 0.0f;
    BT_FIELDS_DERIVED(NavMeshMovement, useTagAndTarget, targetTag, target, moveDistance,
                      stayWithinDistance, standStillAttackDistance)

    engine::Vector3 lastTargetPosition;
    bool hasMoved = false;
    engine::Vector3 targetPosition;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<float> objectdistance;
    float lastDistance = 0.0f;
    engine::Ref<engine::GameObject> attackTarget;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    void Choose();
};
