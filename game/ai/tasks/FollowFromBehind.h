#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Keeps station `TargetDistance` astern of the base's `target`: the station is sent again
// whenever the target is at least `moveDistance` (plain distance) from the station last sent,
// and a ship under way stops once it is closer to the target than `stopDistance`. The first
// tick of a run always sends the station. Always Running.
class FollowFromBehind : public NavMeshMovement {
public:
    engine::bt::SharedFloat TargetDistance = 0.0f;
    engine::bt::SharedFloat moveDistance = 2.0f;
    engine::bt::SharedFloat stopDistance = 0.0f;
    BT_FIELDS_DERIVED(NavMeshMovement, TargetDistance, moveDistance, stopDistance)

    engine::Vector3 lastTargetPosition;  // the station astern last sent
    bool hasMoved = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;
};
