#pragma once

#include "game/ships/damage/Health.h"

// The health of the single-player ship: hits within a burst are divided down (diminishing
// returns, at most a tenth of the hull per hit), the crew is the count kept in the profile
// (every crew loss costs exactly one sailor), changes go to the event hub, and death is two
// steps: the hull at 0 raises EventManager::PreKillPlayer, and the battle's answer
// EventManager::PlayerKilled completes it (DoDeath).
class PlayerHealth : public Health {
public:
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;
    void DamageCrew(float amount) override;
    // The base death: sound, died flag, OnDeath.
    void DoDeath() { Health::Death(); }

    // The crew count of the profile's current ship, and its capacity. (Named apart from the
    // base CurrentCrew, which keeps the crew of the fractions.)
    int CurrentCrewCount() const;
    void SetCurrentCrewCount(int value);
    int MaxCrew() const;

    int damageDRcounter = 1;
    float lastDamageDR = 0.0f;  // game time of the last hit or counter reset

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnHealthChanged() override;
    void OnSailsIntegrityChanged() override;
    void OnCrewChanged() override;
    void Death() override;
};
