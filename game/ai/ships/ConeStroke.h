#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class SpriteRenderer;
}

// The stroke line of a firing cone, posed between two authored extremes.
class ConeStroke : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MinPos;
    engine::Ref<engine::Transform> MaxPos;
    engine::Ref<engine::SpriteRenderer> StrokeSprite;

    // The sprite at the interpolated local position and scale (value clamped to 0..1).
    void SetPose(float value);
    void SetActive(bool value);
    void SetColor(engine::Color color);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};
