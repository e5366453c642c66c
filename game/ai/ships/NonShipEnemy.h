#pragma once

#include "engine/core/Behaviour.h"

// Makes any object count as an enemy of the battle while it is active: it registers when it
// becomes active and is reported removed when it is deactivated.
class NonShipEnemy : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
