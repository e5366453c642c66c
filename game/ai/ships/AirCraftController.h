#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Vector3.h"

// The flight model of a flying enemy. Every physics step it turns its heading by the current
// turn command (`BankingSpeed` degrees a second, eased by half), swings the aircraft towards the
// heading, and moves it by its velocity: (velocity + forward) × `Throttle`, at most
// `MaxVelocity` long, per step (not scaled by time). `Accelerate` / `DeAccelerate` move the
// throttle by `Acceleration` a second within [`MinThrottle`, `MaxThrottle`]. `HeadUp` climbs
// away for good: the aircraft tilts up 45° over 5 s and no longer follows its heading.
//
// The swing per step: the rotation becomes slerp(R, current, 0.1), R being the current rotation
// turned so that its forward lies along the heading.
class AirCraftController : public engine::Behaviour {
public:
    enum class BankDirection : int { Left = 0, Right = 1, None = 2 };

    float MaxVelocity = 5.0f;    // units per physics step
    float BankingSpeed = 50.0f;  // degrees per second
    float Throttle = 1.0f;
    float MaxThrottle = 0.7f;
    float MinThrottle = 0.4f;
    float Acceleration = 10.0f;  // throttle per second
    engine::Vector3 heading;
    BankDirection currentDirection = BankDirection::None;
    engine::Vector3 currentVelocity;
    bool headingUp = false;

    void TurnLeft() { currentDirection = BankDirection::Left; }
    void TurnRight() { currentDirection = BankDirection::Right; }
    void HeadForward() { currentDirection = BankDirection::None; }
    void HeadUp();
    void Accelerate();
    void DeAccelerate();
    void Turn(BankDirection direction);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void FixedUpdate() override;
};

SALTREIGN_ENUM(AirCraftController::BankDirection, "AirCraftController+BankDirection",
               {AirCraftController::BankDirection::Left, "Left"},
               {AirCraftController::BankDirection::Right, "Right"},
               {AirCraftController::BankDirection::None, "None"})
