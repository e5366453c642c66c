#pragma once

#include "game/ships/damage/Health.h"

// The health of an AI enemy: a reset also sets the crew to 50, and death announces the kill
// to the battle (EventManager::EnemyKilled) after the Health death step.
class EnemyHealth : public Health {
public:
    using Health::ResetHealth;
    void ResetHealth() override;
    // A hit of the full start health.
    void SetKill();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Death() override;
};
