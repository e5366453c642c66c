#pragma once

#include "game/ships/damage/Health.h"

// A companion's health: death announces EventManager::CompanionKilled before the Health
// death step.
class CompanionHealth : public Health {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Death() override;
};
