/*
 * Moves a ship in two stages that share currentSpeed and desiredRotation. The frame step eases
 * both from the inputs and turns the transform; the physics step then reads them to compute force
 * and torque on the rigid body. OnEnable has to find the body first, because without one the
 * physics steps return at once. Timed bonuses feed the frame step and are ended by name-based
 * timers.
 */
#include "game/ships/core/Ship.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Messages.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/foundation/events/EventManager.h"

using engine::Mathf;
using engine::Vector3;

void Ship::Awake() {
    // The bonus timers below refer to these methods by the same strings, so a renamed method needs
    // its string changed in both places.
    engine::Messages::Register<Ship>("ResetSpeedIncrease", &Ship::ResetSpeedIncrease);
    engine::Messages::Register<Ship>("ResetAcceleration", &Ship::ResetAcceleration);
    engine::Messages::Register<Ship>("ResetRotationSpeed", &Ship::ResetRotationSpeed);
    _transform = transform();
    _object = gameObject();
}

void Ship::OnEnable() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    if (rigidbody_) {
        rigidbody_->SetMass(500.0f);
        // Leaves turning about the up axis as the only free rotation, so the torque can steer but
        // not tip the hull.
        rigidbody_->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                                   engine::RigidbodyConstraints::FreezeRotationX |
                                   engine::RigidbodyConstraints::FreezeRotationZ);
    }
    _up = Vector3(0.0f, 1.0f, 0.0f);
    _fixedDelta = engine::Time::fixedDeltaTime();
}

void Ship::Start() {
    startHeight = _transform->position().y;
}

void Ship::Update() {
    _deltaTime = engine::Time::deltaTime();
    if (navigationActive) Navigation();
}

void Ship::Navigation() {
    const float dt = _deltaTime;
    const float maxSpeed = (Speed + speedIncrease) * speedModifier;
    // Brake subtracts from throttle, so brake alone gives a negative target: with a top speed of
    // 10, throttle 0 and brake 1 aim for -10.
    const float target = maxSpeed * (throttleInput - brakeInput);
    if (currentSpeed != target) {
        float rate = Acceleration + accelerationIncrease;
        // Losing speed without the brake runs at half the rate: with Acceleration 2, coasting from
        // 10 to 5 takes 5 seconds.
        if (currentSpeed > target && brakeInput == 0.0f) rate *= 0.5f;
        currentSpeed = Mathf::MoveTowards(currentSpeed, target, rate * dt);
        OnSpeedChanged();
    }
    float ratio = currentSpeed / ((Speed + speedIncrease) * speedModifier);
    // A ship at rest whose top speed is 0 divides 0 by 0; the NaN would otherwise spread into the
    // rotation.
    if (std::isnan(ratio)) ratio = 0.0f;
    // Steering keeps 40% of its strength at rest and reaches full strength at 60% of top speed; a
    // ratio of 0.25 gives 0.65.
    const float factor = Mathf::Clamp(std::fabs(ratio) + 0.4f, 0.0f, 1.0f);
    const float sign = ratio == 0.0f ? 1.0f : (ratio > 0.0f ? 1.0f : -1.0f);
    desiredRotation = factor * RotationSpeed * steerInput * sign;
    if (desiredRotation != currentRotation) {
        currentRotation = Mathf::MoveTowards(currentRotation, desiredRotation, RotationSpeed * dt);
    }
    _rotation = _up * (dt * currentRotation);
    _transform->Rotate(_rotation);
    // Inputs last one frame, so a control that is held has to be written again before the next
    // step.
    steerInput = 0.0f;
    throttleInput = 0.0f;
    brakeInput = 0.0f;
}

void Ship::ApplyTorque() {
    // Callers must have checked that the body exists.
    engine::Rigidbody* body = rigidbody_.Get();
    const Vector3 aim(0.0f, desiredRotation * _fixedDelta * torqueMultiplier, 0.0f);
    const engine::Quaternion q = _transform->rotation() * body->inertiaTensorRotation();
    // The aim is turned into the body's inertia axes, scaled there per axis and turned back;
    // subtracting the angular velocity damps the spin.
    const Vector3 torque =
        q * Vector3::Scale(body->inertiaTensor(), engine::Quaternion::Inverse(q) * aim) -
        body->angularVelocity();
    body->AddTorque(torque, engine::ForceMode::Impulse);
}

void Ship::HoldUpright(float height) {
    _transform->SetLocalEulerAngles(Vector3(0.0f, _transform->localEulerAngles().y, 0.0f));
    const Vector3 p = _transform->position();
    _transform->SetPosition(Vector3(p.x, height, p.z));
}

void Ship::FixedUpdate() {
    engine::Rigidbody* body = rigidbody_.Get();
    if (!body) return;
    // The force shrinks to zero as the velocity meets the wanted one: 10 wanted and 8 reached
    // gives 2 x 12000 = 24000.
    const Vector3 force =
        (_transform->forward() * currentSpeed - body->velocity()) * velocityMultiplier;
    body->AddForce(force, engine::ForceMode::Force);
    ApplyTorque();
    HoldUpright(0.0f);
}

void Ship::FixedPullForceUpdate(float force, Vector3 whirlPoolPos, Vector3 playerPos) {
    engine::Rigidbody* body = rigidbody_.Get();
    if (!body) return;
    // Only the direction to the whirlpool counts, not the distance; the pull is added as a speed
    // before the multiplier applies.
    const Vector3 pull = -(playerPos - whirlPoolPos).Normalized() * force;
    const Vector3 f =
        (pull + _transform->forward() * currentSpeed - body->velocity()) * velocityMultiplier;
    body->AddForce(f, engine::ForceMode::Force);
    ApplyTorque();
    HoldUpright(startHeight);
}

// Each bonus has one timer: a new call restarts it, so only the latest call's time counts.
void Ship::IncreaseSpeed(float amount, float time) {
    speedIncrease = amount;
    CancelInvoke("ResetSpeedIncrease");
    Invoke("ResetSpeedIncrease", time);
}

void Ship::IncreaseAcceleration(float amount, float time) {
    accelerationIncrease = amount;
    CancelInvoke("ResetAcceleration");
    Invoke("ResetAcceleration", time);
}

void Ship::IncreaseRotationSpeed(float amount, float time) {
    rotationIncrease = amount;
    CancelInvoke("ResetRotationSpeed");
    Invoke("ResetRotationSpeed", time);
}

void Ship::SetShipSize(float size) {
    shipSize_ = size;
    EventManager::RegisterShipSize(transform(), size);
}

void Ship::RemapReferences(const engine::CloneMap& map) {
    rigidbody_ = map.Remap(rigidbody_);
}
