/*
 * Flies the aircraft in two stages per physics step: Turn bends heading and swings the rotation
 * after it, then the velocity is built from the new forward direction. The turn methods only set
 * currentDirection, which stays in force until another command replaces it.
 */
#include "game/ai/ships/AirCraftController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

using engine::Quaternion;
using engine::Vector3;

void AirCraftController::Start() {
    heading = transform()->forward();
}

void AirCraftController::FixedUpdate() {
    Turn(currentDirection);
    // Turn adds two vectors of about unit length, so without this the heading would grow with each
    // turning step.
    heading = heading.Normalized();
    engine::Transform* t = transform();
    // At a constant throttle below 1 the speed settles by itself: 0.7 tends to 0.7 / (1 - 0.7),
    // about 2.33 units per step, and 0.4 to about 0.67.
    currentVelocity = (currentVelocity + t->forward()) * Throttle;
    if (currentVelocity.Magnitude() > MaxVelocity)
        currentVelocity = currentVelocity.Normalized() * MaxVelocity;
    t->SetPosition(t->position() + currentVelocity);
}

void AirCraftController::Turn(BankDirection direction) {
    const float dt = engine::Time::deltaTime();
    if (direction != BankDirection::None) {
        const float degrees =
            direction == BankDirection::Right ? BankingSpeed * dt : -BankingSpeed * dt;
        const Vector3 turned = Quaternion::AngleAxis(degrees, Vector3::Up()) * heading;
        // The Slerp halves the turn, and adding the old heading halves it again: a 1° turn moves
        // the normalised heading by about 0.25°.
        heading = heading + Vector3::Slerp(turned, heading, 0.5f);
    }
    // During the climb the tween of HeadUp owns the rotation; writing it here as well would work
    // against the tween.
    if (headingUp) return;
    engine::Transform* t = transform();
    const Quaternion facing = Quaternion::FromToRotation(t->forward(), heading) * t->rotation();
    // Slerp starts from the wanted rotation, so 0.1 keeps a tenth of the old one and closes nine
    // tenths of the gap per step.
    t->SetRotation(Quaternion::Slerp(facing, t->rotation(), 0.1f));
}

void AirCraftController::HeadUp() {
    headingUp = true;
    engine::Transform* t = transform();
    // The target angle is taken from the rotation at the moment of the call, so a second call
    // would aim another 45° further up.
    engine::tween::LocalRotate(t, t->localEulerAngles() + Vector3(-45.0f, 0.0f, 0.0f), 5.0f,
                               engine::tween::RotateMode::FastBeyond360);
}

void AirCraftController::Accelerate() {
    Throttle = engine::Mathf::Clamp(Throttle + Acceleration * engine::Time::deltaTime(),
                                    MinThrottle, MaxThrottle);
}

void AirCraftController::DeAccelerate() {
    Throttle = engine::Mathf::Clamp(Throttle - Acceleration * engine::Time::deltaTime(),
                                    MinThrottle, MaxThrottle);
}
