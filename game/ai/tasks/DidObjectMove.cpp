/*
 * Succeeds while the target's squared displacement lies between two limits and the last finished
 * window judged it small enough to be standing still. `pauzeDistance` marks an open window, during
 * which the reference location stays fixed.
 */
#include "game/ai/tasks/DidObjectMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::bt::TaskStatus;

void DidObjectMove::OnAwake() {
    // Displacements are compared squared, so a limit authored as 3 units must become 9.
    if (!SetFloatsToSqr.Value()) return;
    for (engine::bt::SharedFloat* f : {&MoveRadius, &WithinDistance, &MinimalDistance})
        f->SetValue(f->Value() * f->Value());
}

void DidObjectMove::OnStart() {
    engine::GameObject* go = TargetObject.Value().Get();
    if (go && !pauzeDistance) lastTargetLocation = go->transform()->position();
    radius = MoveRadius.Value();
}

TaskStatus DidObjectMove::OnUpdate() {
    engine::GameObject* go = TargetObject.Value().Get();
    float d = go ? (go->transform()->position() - lastTargetLocation).SqrMagnitude() : 0.0f;
    backupDistance = d;
    // Up to 0.5 squared, about 0.7 units, the last larger displacement is used instead.
    if (d > 0.5f || d < -0.5f) {
        distance = d;
    } else {
        d = distance;
    }
    inRange = d > MinimalDistance.Value() && distance < WithinDistance.Value();
    if (!pauzeDistance) {
        pauzeDistance = true;
        if (go) lastTargetLocation = go->transform()->position();
        // The verdict changes only here, after 1.5 seconds, from the latest stored displacement;
        // the next update then opens a new window.
        windows_.After(*this, 1.5f, [this] {
            pauzeDistance = false;
            isStandingStill = distance <= radius;
        });
    }
    return inRange && isStandingStill ? TaskStatus::Success : TaskStatus::Failure;
}
