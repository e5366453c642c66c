/*
 * Keeps a chain of timed probes going: OnStart arms the first and each Probe arms the next, while
 * OnUpdate stops the ship once it has arrived.
 */
#include "game/ai/tasks/TestDestination.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"

using engine::Vector3;

namespace {
std::string Text(Vector3 v) {
    using engine::TextFormat;
    return "(" + TextFormat::ToString(v.x, "F1") + ", " + TextFormat::ToString(v.y, "F1") + ", " +
           TextFormat::ToString(v.z, "F1") + ")";
}
}  // namespace

void TestDestination::OnStart() {
    NavMeshMovement::OnStart();
    if (HasShip()) StartRunRoutine(5.0f, [this] { Probe(); });
}

void TestDestination::Probe() {
    if (engine::GameObject* go = target.Value().Get()) {
        const Vector3 offset{0, 0, 500};
        // The offset is in the target's own axes, so the point swings round with the target as it
        // turns.
        const Vector3 point = go->transform()->TransformPoint(offset);
        SetDestination(point);
        engine::Log::Debug("EnemyPos: " + Text(offset));
        engine::Log::Debug("Derp: " + Text(point));
        engine::Log::Debug("Transform: " + Text(go->transform()->root()->position()));
    }
    // Armed outside the target check, so a missing target skips one probe without ending the
    // chain.
    StartRunRoutine(5.0f, [this] { Probe(); });
}

engine::bt::TaskStatus TestDestination::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (HasPath() && HasArrived()) SetSpeed(0.0f, false);
    return engine::bt::TaskStatus::Running;
}
