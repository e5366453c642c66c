#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Sails from point to point of `waypoints` in list order, back to the first after the last,
// for as long as it runs; an arrival (remaining path at most `arriveDistance`) moves on to the
// next point. Destroyed points are skipped; with none left it only waits.
class Patrol : public NavMeshMovement {
public:
    engine::bt::SharedGameObjectList waypoints;
    BT_FIELDS_DERIVED(NavMeshMovement, waypoints)

    int waypointIndex = 0;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    // Heads for the next live point from `waypointIndex` on; false when none is left.
    bool HeadForCurrent();
};
