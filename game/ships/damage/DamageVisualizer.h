#pragma once

#include "engine/core/Behaviour.h"

// A placeholder component on a ship's damage model; it has no fields or behaviour.
class DamageVisualizer : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
