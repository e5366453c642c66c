#pragma once

#include "game/ai/ships/EnemyHealth.h"

// The tutorial's enemy: hits are applied as an enemy's, without their collider.
class TutorialEnemyHealth : public EnemyHealth {
public:
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
