/*
 * Steers the ship along a list of points, with waypointIndex as the place in it. That index isn't
 * cleared on start, so a restarted patrol goes on with the point it was sailing to.
 */
#include "game/ai/tasks/Patrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Patrol::OnStart() {
    NavMeshMovement::OnStart();
    HeadForCurrent();
}

engine::bt::TaskStatus Patrol::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (HasArrived()) {
        // May step one past the end, which HeadForCurrent wraps: with 3 points, 3 becomes 0.
        ++waypointIndex;
        HeadForCurrent();
    }
    return engine::bt::TaskStatus::Running;
}

bool Patrol::HeadForCurrent() {
    const engine::bt::GameObjectListPtr& list = waypoints.Value();
    const int count = list ? static_cast<int>(list->size()) : 0;
    // At most one try per entry, so a list of destroyed points ends the search. The return skips
    // the increment, leaving the index on the chosen point.
    for (int tried = 0; tried < count; ++tried, ++waypointIndex) {
        if (waypointIndex >= count) waypointIndex = 0;
        if (engine::GameObject* point = (*list)[static_cast<std::size_t>(waypointIndex)].Get()) {
            SetDestination(point->transform()->position());
            return true;
        }
    }
    return false;
}
