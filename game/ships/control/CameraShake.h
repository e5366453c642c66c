#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

// Shakes its object (a child of the camera rig) when the player's guns fire or the ship rams.
// A new shake replaces the running one and carries half of the previous intensity over, also
// after the previous shake has ended: a steady series of equal shots settles at twice the
// single shot's strength.
class CameraShake : public engine::Behaviour {
public:
    float Duration = 0.5f;   // seconds
    float Intensity = 5.0f;  // strength per unit of intensity
    int Vibrato = 20;
    float Randomness = 40.0f;
    float prevIntensity = 0.0f;
    engine::tween::TweenHandle shake;

    void Shake(float intensity);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool shaken_ = false;  // a shake was started before
};
