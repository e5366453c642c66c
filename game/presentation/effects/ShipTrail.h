#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"

// A ship's wake: a trail that leaves the ship's hierarchy at start and then follows a point
// behind and above the hull (offset in the ship's frame, turned with it, not scaled), its
// texture scrolling along the trail on game time. When the ship is gone it stops.
class ShipTrail : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // the ship's root
    engine::Vector3 offset{0.0f, 1.0f, -4.0f};
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float ScrollSpeed = 10.0f;  // texture offset per second of game time

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void LateUpdate() override;
};
