/*
 * Scans the list for the nearest live point and sends the ship there; OnStart makes the first
 * choice, and OnUpdate chooses again only when the held goal is gone.
 */
#include "game/ai/tasks/SailToObjective.h"

#include <limits>

#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"

void SailToObjective::OnStart() {
    NavMeshMovement::OnStart();
    // Dropping the old goal makes a failed search below end the task on its next tick.
    goal_ = nullptr;
    HeadForNearest();
}

engine::bt::TaskStatus SailToObjective::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (!goal_ && !HeadForNearest()) return engine::bt::TaskStatus::Failure;
    return engine::bt::TaskStatus::Running;
}

bool SailToObjective::HeadForNearest() {
    const engine::bt::TransformListPtr& list = positions.Value();
    if (!list || !enemy) return false;
    const engine::Vector3 from = enemy->transform()->position();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& point : *list) {
        engine::Transform* t = point.Get();
        if (!t) continue;
        const float d = engine::Vector3::Distance(from, t->position());
        // Strict comparison: of two points equally near, the earlier in the list wins.
        if (d < best) {
            best = d;
            nearest = t;
        }
    }
    if (!nearest) return false;
    goal_ = nearest;
    SetDestination(nearest->position());
    return true;
}
