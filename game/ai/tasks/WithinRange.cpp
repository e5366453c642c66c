/*
 * Compares squared lengths, which spares a square root; the bound is strict, so a Distance of 0
 * fails even at the target's own place.
 */
#include "game/ai/tasks/WithinRange.h"

#include "engine/core/Transform.h"

engine::bt::TaskStatus WithinRange::OnUpdate() {
    engine::Transform* target = Target.Value().Get();
    if (!target || !transform()) return engine::bt::TaskStatus::Failure;
    engine::Vector3 v = target->position() - transform()->position();
    if (DiscardY) v.y = 0.0f;
    return v.SqrMagnitude() < Distance * Distance ? engine::bt::TaskStatus::Success
                                                  : engine::bt::TaskStatus::Failure;
}
