#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Sails for the nearest live point of `positions` (an attacker of a defended territory reads
// the points it heads for from the tree's global "ObjectivePositions") and holds there: once
// arrived it keeps running without moving. A point destroyed on the way sends it to the
// nearest one left; with none at all it fails.
class SailToObjective : public NavMeshMovement {
public:
    engine::bt::SharedTransformList positions;
    BT_FIELDS_DERIVED(NavMeshMovement, positions)

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    // Heads for the nearest live point; false when there is none.
    bool HeadForNearest();

    engine::Ref<engine::Transform> goal_;
};
