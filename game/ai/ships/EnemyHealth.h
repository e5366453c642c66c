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

// The tutorial's enemy: hits are applied without their collider.
class TutorialEnemyHealth : public EnemyHealth {
public:
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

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
