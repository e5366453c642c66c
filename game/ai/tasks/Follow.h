#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Follows `target` for as long as it runs (it never finishes by itself): a new destination
// whenever the target is at least `moveDistance` from the point last recorded, a stop once a
// ship under way is closer to it than `stopDistance`. The convoy ally's tree follows the
// player's ship with it (the role set-up binds `target` to the global "Player").
class Follow : public NavMeshMovement {
public:
    engine::bt::SharedFloat moveDistance = 2.0f;
    engine::bt::SharedFloat stopDistance = 0.0f;
    BT_FIELDS_DERIVED(NavMeshMovement, moveDistance, stopDistance)

    engine::Vector3 lastTargetPosition;
    bool hasMoved = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;
};
