#pragma once

#include "game/ships/damage/Health.h"

// An allied ship's health: every hit deals exactly 1; death announces EventManager::AllyKilled
// after the Health death step.
class AllyHealth : public Health {
public:
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Death() override;
};
