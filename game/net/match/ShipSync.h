#pragma once

// The movement of a match ship and the synchronisation of its state between devices: the
// controlling device steps its own ship and sends its state every 0.4 s; every other device
// keeps the last 20 states of the ship and places it between the two around the match clock
// less the back time, or extrapolates from the newest one.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Tindrel::Networking {

namespace MatchMessages {
struct Sync;
}

// One received state of a remote ship.
struct RemoteShipState {
    std::int64_t timeStamp = 0;      // the owner's match clock in ms
    float startTime = 0;             // its age on arrival, rounded up to whole physics steps
    float deltaSinceLastUpdate = 0;  // physics time run since it arrived
    float currentSteeringInput = 0;
    std::uint8_t currentSailState = 0;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    float currentSpeed = 0;
    float currentRotation = 0;  // turn rate, degrees per second
    float interpolationPositionOffset = 0;

    // A state from a checked state message arriving at match time `nowMs`, with physics steps of
    // `step` seconds.
    static RemoteShipState From(const MatchMessages::Sync& sync, std::int64_t nowMs, float step);
};

// The last 20 states, newest first.
class ShipStateBuffer {
public:
    static constexpr int kSlots = 20;

    // Puts `state` in slot 0 and moves the others one place back (the 20th falls out). A state
    // stamped earlier than the one before it is logged and kept where it was put.
    void Push(const RemoteShipState& state);
    int Count() const { return count_; }
    bool Received() const { return count_ > 0; }
    RemoteShipState& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
    const RemoteShipState& operator[](int slot) const {
        return slots_[static_cast<std::size_t>(slot)];
    }

private:
    std::array<RemoteShipState, kSlots> slots_{};
    int count_ = 0;
};

// Where a remote ship stands after one physics step.
struct ShipPose {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
};

// One physics step of a remote ship at match time `nowMs` (the back time in ms is taken off
// it): between the two states around that time when the newest is later, otherwise
// extrapolated from the newest (whose run time grows by one step) with a pull of weight
// `rubberBand` towards the extrapolated point. `current` is the ship's pose before the step.
ShipPose RemoteStep(ShipStateBuffer& states, const ShipPose& current, std::int64_t nowMs,
                    float backTimeMs, float rubberBand, float step);

// The sailing state of the controlling ship that its navigation step moves.
struct ShipMotion {
    float Speed = 15;  // top speed
    float Acceleration = 5;
    float RotationSpeed = 40;  // top turn rate, degrees per second
    float speedModifier = 1;
    float speedIncrease = 0, accelerationIncrease = 0, rotationIncrease = 0;  // bonuses
    float throttle = 0, brake = 0, steering = 0;
    float currentSpeed = 0;
    float currentTurnRate = 0;
};

// The navigation step: the speed moves towards the throttle's share of the top speed by the
// acceleration (half of it when slowing without the brake), the turn rate towards the steered
// share of the top turn rate (less at low speed, reversed when sailing backwards); the bonuses
// add to the top speed, the acceleration and the turn rate.
void NavigationStep(ShipMotion& motion, float step);

// A steering input rounded up to the next tenth; none when it is within 0.01 of `current`.
std::optional<float> SteeringChange(float input, float current);

// The broadside a camera yaw (degrees) selects for a ship heading `heading`: Right (1) when the
// yaw relative to the heading lies strictly between 0 and 180, Left (3) otherwise.
int FireSideForYaw(float yaw, float heading);

}  // namespace Tindrel::Networking
