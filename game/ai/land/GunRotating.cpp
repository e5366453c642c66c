/*
 * Keeps a turret's requested aim inside its yaw window and works it off over time: Rotate only
 * stores the angles, and Update does the turning.
 */
#include "game/ai/land/GunRotating.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

void GunRotating::Start() {
    // Holds the turret at its mounted yaw until an aim arrives.
    desiredY = transform()->localEulerAngles().y;
    startForward = transform()->forward();
    parent = transform()->parent();
}

void GunRotating::SetRotationLimit(engine::Vector2 limit) {
    localLimits = limit;
    startY = transform()->localEulerAngles().y;
    // Limits of -45 and 45 give 315 to 45 (inverted) for a gun at yaw 0, and 45 to 135 for one at
    // yaw 90.
    const float base = (startY > -0.01f && startY < 0.01f) ? 360.0f : startY;
    RotationLimit = engine::Vector2(limit.x + base, limit.y + startY);
    inverted = RotationLimit.x > RotationLimit.y;
}

void GunRotating::Rotate(float angleY, float angleX) {
    float yaw = angleY;
    if (parent) yaw -= parent->eulerAngles().y;
    if (yaw <= 0.0f) yaw += 360.0f;
    float clamped = yaw;
    if (inverted) {
        // With a window of 315 to 45, yaw 330 is kept, while 200 becomes 45 and, lying on the
        // edge, leaves `canAttackAngle` false.
        clamped = yaw > RotationLimit.x ? engine::Mathf::Clamp(yaw, RotationLimit.x, 360.0f)
                                        : engine::Mathf::Clamp(yaw, 0.0f, RotationLimit.y);
    } else {
        clamped = engine::Mathf::Clamp(yaw, RotationLimit.x, RotationLimit.y);
    }
    desiredY = clamped;
    canAttackAngle = inverted ? (clamped > RotationLimit.x || clamped < RotationLimit.y)
                              : (clamped > RotationLimit.x && clamped < RotationLimit.y);
    desiredX = engine::Mathf::Clamp(angleX, localLimits.x, localLimits.y);
}

void GunRotating::Update() {
    const engine::Vector3 euler = transform()->localEulerAngles();
    // Moves by angle, so it can cross 0: from 350 to 10 is a turn of 20 degrees.
    const float turned =
        engine::Mathf::MoveTowardsAngle(euler.y, desiredY, kTurnSpeed * engine::Time::deltaTime());
    if (turned != euler.y) transform()->SetLocalEulerAngles({euler.x, turned, euler.z});
}

void GunRotating::RemapReferences(const engine::CloneMap& map) {
    Gun::RemapReferences(map);
    parent = map.Remap(parent);
}
