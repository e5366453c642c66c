#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ships/core/CharacterShip.h"

// The player-driven armed ship: sums the frame's throttle, brake and steering events into the
// movement inputs (the navigation step clears them), heels and pitches the hull model while
// it moves, and takes its stats from the player's profile. The single-player Player and the
// multiplayer ships derive from it.
class PlayerShip : public CharacterShip {
public:
    engine::Ref<engine::Transform> ShipObject;  // the hull-model node banking moves
    engine::AnimationCurve BankCurve;           // pitch and lift over the pitch cycle (0..1)
    float MaxSideBank = 10.0f;                  // degrees of heel at the full turn rate
    float MaxForwardBank = 3.0f;                // degrees of pitch at top speed
    float ForwardBankSpeed = 1.0f;
    float SideBankSpeed = 10.0f;  // degrees per second
    float _secondsBetweenCollisionNotify = 1.0f;
    float currentSideBank = 0.0f;
    float currentForwardBank = 0.0f;
    float forwardBankDir = 1.0f;
    float currentBuoyancy = 0.0f;
    engine::Vector3 _localPosition;
    float _lastUnknownObjectCollisionTime = 0.0f;

    bool IsPlayerController() const override { return true; }
    std::shared_ptr<StatsModifierData> SetEntityStats() override;
    void OnTakenDamage(DamageInfo damageInfo) override;
    // A ram of another ship (at most one per _secondsBetweenCollisionNotify) also shakes the
    // camera: ShipRammed with 0.2 x the ship's world velocity along z.
    void OnRamCollisionEvent(const engine::Collision& col, engine::Vector3 point) override;
    virtual void OnThrottleInputChanged(float input);
    virtual void OnBrakeInputChanged(float input);
    virtual void OnSteeringInputChanged(float input);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Bank();

private:
    bool hitBound_ = false;
};
