#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/ships/core/IShipSpeed.h"

// The movement of every sailing ship. Other code writes throttle (0..1), brake (0..1) and
// steering (-1..1) every frame; the frame step (Navigation) turns them into a signed forward
// speed and a turn rate, turns the ship about its up axis and clears the inputs. Every physics
// step pushes the rigid body towards that speed with a proportional force and an impulse
// torque and pins the hull upright at sea level.
//
// Bonuses: IncreaseSpeed / IncreaseAcceleration / IncreaseRotationSpeed set a temporary bonus
// for a number of seconds of game time. Each bonus has one timer that every call restarts, so
// a newer bonus is never ended by the reset of an older call.
class Ship : public engine::Behaviour, public IShipSpeed {
public:
    float Speed = 0.0f;          // top speed at full throttle, units per second
    float Acceleration = 0.0f;   // units per second per second
    float RotationSpeed = 0.0f;  // top turn rate (degrees per second) and its rate of change
    float steerInput = 0.0f;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float currentSpeed = 0.0f;     // signed forward speed; negative sails backwards
    float currentRotation = 0.0f;  // degrees per second; positive turns right
    float speedIncrease = 0.0f;
    float accelerationIncrease = 0.0f;
    float rotationIncrease = 0.0f;  // kept for the multiplayer navigation
    float speedModifier = 1.0f;     // factor on the top speed; lowered by damage
    float velocityMultiplier = 12000.0f;
    float torqueMultiplier = 0.1f;
    bool navigationActive = true;
    float startHeight = 0.0f;
    float desiredRotation = 0.0f;  // degrees per second the physics step turns towards

    float CurrentSpeed() const override { return currentSpeed; }
    float CurrentRotation() const { return currentRotation; }
    float ShipSize() const { return shipSize_; }
    void SetShipSizeValue(float size) { shipSize_ = size; }
    engine::Rigidbody* rigidbody() const { return rigidbody_.Get(); }
    void SetRigidbody(engine::Rigidbody* body) { rigidbody_ = body; }

    void IncreaseSpeed(float amount, float time);
    void IncreaseAcceleration(float amount, float time);
    virtual void IncreaseRotationSpeed(float amount, float time);
    virtual void ResetSpeedIncrease() { speedIncrease = 0.0f; }
    void ResetAcceleration() { accelerationIncrease = 0.0f; }
    virtual void ResetRotationSpeed() { rotationIncrease = 0.0f; }
    // Stores the size and announces it (EventManager::RegisterShipSize).
    void SetShipSize(float size);
    // The physics step with a whirlpool's pull towards whirlPoolPos, at the start height.
    virtual void FixedPullForceUpdate(float force, engine::Vector3 whirlPoolPos,
                                      engine::Vector3 playerPos);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    virtual void Navigation();
    virtual void OnSpeedChanged() {}

    engine::Transform* _transform = nullptr;
    engine::GameObject* _object = nullptr;
    engine::Vector3 _rotation;
    engine::Vector3 _up;
    float _fixedDelta = 0.0f;
    float _deltaTime = 0.0f;

private:
    void ApplyTorque();
    void HoldUpright(float height);
    engine::Ref<engine::Rigidbody> rigidbody_;
    float shipSize_ = 0.0f;
};
