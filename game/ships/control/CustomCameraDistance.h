#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// A scene's own far clipping distance for the main camera, applied when the player's ship
// registers.
class CustomCameraDistance : public engine::Behaviour {
public:
    float CustomFarDistance = 0.0f;  // world units; 0 or less keeps the camera's own

    void OnRegisterPlayer(engine::Transform* ship);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
