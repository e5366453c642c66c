#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bt/IDamageable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/damage/DamageInfo.h"
#include "game/ships/damage/FireDot.h"

// Hull, crew and sail integrity of anything that can be hit in a battle, and the one place
// where damage is applied (TakeDamage). Each ProjectileType has its own rule:
//
//   None, Cannonball, Fireball  hull - amount, crew - 25 % of amount (Fireball also burns)
//   Chain                       sails - amount
//   Scatter                     crew - amount
//   MortarBall                  hull - amount
//   anything else               nothing (OnHit still raised)
//
// Hull and sails never go below 0. Death runs inside the hit that empties the hull, before the
// rest of that hit (hull notification, crew loss, OnHit), so OnDeath listeners see hull 0.
// Notifications: OnPreHit before any rule (also on dead or invulnerable targets), OnHit after.
class Health : public engine::Behaviour, public engine::bt::IDamageable {
public:
    // The floating damage number's look; the battle screen's FloatingText shows it when it
    // exists.
    enum class NumberColor { White, Yellow, Violet, Blue, Green };

    engine::Event<> OnDeath;
    engine::Event<DamageInfo> OnHit;
    engine::Event<DamageInfo> OnPreHit;
    engine::Event<> OnHealthChangedEvent;
    engine::Event<> OnSailsIntegrityChangedEvent;
    engine::Event<> OnCrewChangedEvent;
    bool GodMode = false;
    float StartHealth = -1.0f;  // -1: not set
    int StartCrew = 100;
    float StartSailIntegrity = 50.0f;
    std::shared_ptr<engine::AudioClip> DestroySound;  // played at death; may be empty
    std::map<ProjectileType, bool> damagedBy;
    engine::Ref<engine::Transform> lastAttacker;  // root of the ship whose shot hit last
    std::vector<FireDot> fireDots;

    // ---- read-outs ----
    float CurrentHealth() const { return currentHealth; }
    float CurrentHealth01() const;
    virtual float CurrentCrew() const { return currentCrew; }
    virtual void SetCurrentCrew(float value) { currentCrew = value; }
    float CurrentSailIntegrity() const { return currentSailIntegrity; }
    float CurrentSailIntegrity01() const { return currentSailIntegrity / StartSailIntegrity; }
    // The three fractions, unclamped.
    void GetHealthStates(float& health, float& sails, float& crew) const;
    bool IsAlive() const override { return !hasDied; }

    // ---- commands ----
    void ActivateGodMode() { GodMode = true; }
    void DeactivateGodMode() { GodMode = false; }
    // Full hull, crew and sails; nothing while StartHealth is not above 0.
    virtual void ResetHealth();
    virtual void ResetHealth(float curHealth);
    virtual void ResetHealth(float curHealth, float curCrew);
    // Clamped to 0..StartHealth; brings a dead health back to life.
    virtual void RecoverHealth(float amount);
    virtual void RecoverCrew(float amount);
    // Clamped to 0..StartHealth; the died flag stays as it is.
    virtual void SetHealth(float value);
    virtual void TakeDamagePerc(float fraction, ProjectileType type, engine::Vector3 hitLocation,
                                engine::Transform* damageGiver, engine::Collider* collider);
    virtual void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                            engine::Transform* damageGiver, engine::Collider* collider);
    virtual void DamageCrew(float amount);
    // The behaviour-tree and trap entry: logs a warning and deals a Fireball hit.
    void Damage(float amount) override;
    void DoDamageDebug();
    void PreHitCallback(const DamageInfo& info) { OnPreHit.Invoke(info); }
    void HitCallback(const DamageInfo& info) { OnHit.Invoke(info); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

    virtual void OnHealthChanged() { OnHealthChangedEvent.Invoke(); }
    virtual void OnSailsIntegrityChanged() { OnSailsIntegrityChangedEvent.Invoke(); }
    virtual void OnCrewChanged() { OnCrewChangedEvent.Invoke(); }
    // Sets the died flag and raises OnDeath.
    virtual void Death();

    float currentHealth = 0.0f;
    float currentCrew = 0.0f;
    float currentSailIntegrity = 0.0f;
    bool hasDied = false;

private:
    void ResetTail();
    void ShowNumber(float amount, engine::Vector3 at, NumberColor color, bool jumping) const;
    engine::Routine Burn();
    bool burning_ = false;
};
