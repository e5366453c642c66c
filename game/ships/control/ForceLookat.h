#pragma once

#include "engine/core/Behaviour.h"

// Turns the battle camera about the player's ship towards its stern view by a virtual drag:
// `Lookat` measures the angle between the ship's stern and the camera, and every frame after
// it the horizontal camera axis gets a value that shrinks by 2 % per frame until it is
// negligible, then 0.
class ForceLookat : public engine::Behaviour {
public:
    bool doLookat = false;
    float lerpValue = 0.0f;

    // Bound to a button: starts the turn (the camera tagged "GameCamera", the ship "Player").
    void Lookat();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Update() override;
};
