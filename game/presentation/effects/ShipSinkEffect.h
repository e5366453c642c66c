#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

class Health;

// A ship's sinking particles. At start the effect object moves out of the ship into the scene
// object tagged "ParticlePool" (hidden), so that it outlives the ship; when the ship's Health
// dies it is placed where this component is, shown and played, and its particles stop
// effectDuration seconds of game time later. That stop is held by the effect object itself, so
// it happens also when the ship has been removed in between. Without a Health at the ship's
// root the effect stays hidden.
class ShipSinkEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> sinkEffectTransform;
    float effectDuration = 20.0f;  // seconds of game time
    std::vector<engine::Ref<engine::ParticleSystem>> sinkEffect;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDeath();
    void StopAll();
    engine::Ref<Health> health_;
    engine::tween::TweenHandle stop_;
    bool played_ = false;
};
