#pragma once

#include "engine/core/Behaviour.h"

// A trigger zone that damages whatever enters it: the Health on the root of the entering
// collider, if there is one, takes `damage` through its trap entry (Health::Damage).
class InstantKillTrigger : public engine::Behaviour {
public:
    float damage = 0.0f;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
