#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/ships/weapons/Gun.h"

// A turret gun of a shore battery. It keeps the yaw window it may turn in and the aim its
// battery last asked for, and turns on its mount toward that yaw at kTurnSpeed degrees a
// second; its barrels turn with it, so the battery's line-of-sight test looks along them as
// they are turned. The pitch is kept as asked but the barrels stay level.
//
// SetRotationLimit(limit): `localLimits` = limit, `startY` = the local yaw, and the window
// `RotationLimit` = (limit.x + b, limit.y + startY) with b = 360 for a gun at yaw 0 (within
// 0.01) and b = startY otherwise; `inverted` when the window runs through 0 (x > y).
// Rotate(yaw, pitch): the world yaw turned into the parent's frame (and into (0, 360]),
// clamped into the window as `desiredY` (`canAttackAngle` when strictly inside it); the pitch
// clamped to `localLimits` as `desiredX`.
class GunRotating : public Gun {
public:
    engine::Vector2 RotationLimit;  // yaw window, degrees
    float startY = 0.0f;            // degrees
    float desiredY = 0.0f;          // degrees
    float desiredX = 0.0f;          // degrees
    bool inverted = true;
    engine::Ref<engine::Transform> parent;
    float lastAttackTime = engine::Mathf::NegativeInfinity;
    bool canAttackAngle = true;
    engine::Vector3 startForward;
    engine::Vector2 localLimits;

    static constexpr float kTurnSpeed = 45.0f;  // degrees a second

    void SetRotationLimit(engine::Vector2 limit);
    void Rotate(float angleY, float angleX);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
};
