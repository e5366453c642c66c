/*
 * Turns state messages into timed snapshots, places a remote ship from them and steps the motion
 * of the controlling one. A message becomes a RemoteShipState through From, Push puts it at the
 * front of the buffer, and RemoteStep reads the buffer, also advancing the run time kept in the
 * newest slot. NavigationStep works on a ShipMotion alone and shares no state with the remote
 * path.
 */
#include "game/net/match/ShipSync.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/net/match/MatchMessages.h"

namespace Tindrel::Networking {
namespace {

constexpr float kOffsetDivisor = 2.10526f;  // the forward lead of a state: its speed over this

}  // namespace

RemoteShipState RemoteShipState::From(const MatchMessages::Sync& sync, std::int64_t nowMs,
                                      float step) {
    RemoteShipState s;
    s.timeStamp = sync.stamp;
    s.currentSteeringInput = sync.steering;
    s.currentSailState = static_cast<std::uint8_t>(sync.sails & 0xff);
    s.position = {sync.x, 0, sync.z};
    s.rotation = engine::Quaternion::Euler(0, sync.heading, 0);
    s.currentSpeed = sync.speed;
    s.currentRotation = sync.turnRate;
    s.interpolationPositionOffset = sync.speed / kOffsetDivisor;
    if (step > 0) {
        // Whole steps, rounded up; the small margin keeps an exact multiple from a step more.
        const double steps =
            std::ceil(static_cast<double>(nowMs - sync.stamp) / 1000.0 / step - 1e-6);
        // A message 50 ms old with steps of 0.02 s gives 2.5, rounded up to 3 steps, so startTime
        // is 0.06.
        s.startTime = static_cast<float>(steps * step);
    }
    return s;
}

void ShipStateBuffer::Push(const RemoteShipState& state) {
    // Copying from the back reads each slot before it is overwritten; from the front, slot 0 would
    // spread through the whole array.
    for (int i = kSlots - 1; i > 0; --i) (*this)[i] = (*this)[i - 1];
    (*this)[0] = state;
    const bool before = count_ > 0;
    count_ = std::min(count_ + 1, kSlots);
    if (before && (*this)[0].timeStamp < (*this)[1].timeStamp) {
        engine::Log::Error("Timestamp inconsistent: " + std::to_string((*this)[0].timeStamp) +
                           " should be greater than " + std::to_string((*this)[1].timeStamp));
    }
}

ShipPose RemoteStep(ShipStateBuffer& states, const ShipPose& current, std::int64_t nowMs,
                    float backTimeMs, float rubberBand, float step) {
    if (!states.Received()) return current;
    const double interpolationTime = static_cast<float>(nowMs) - backTimeMs;
    if (static_cast<double>(states[0].timeStamp) > interpolationTime) {
        // When no state is old enough the oldest one stands, and the clamp of f to 0 holds the
        // ship at its pose.
        int older = states.Count() - 1;
        for (int i = 0; i < states.Count(); ++i) {
            if (static_cast<double>(states[i].timeStamp) <= interpolationTime) {
                older = i;
                break;
            }
        }
        const RemoteShipState& lhs = states[std::max(older - 1, 0)];
        const RemoteShipState& rhs = states[older];
        const double length = static_cast<double>(lhs.timeStamp - rhs.timeStamp);
        float f = 0;
        // With stamps 9900 and 9500 and a time of 9800, f is 300 / 400 = 0.75. Stamps less than 1
        // ms apart, or a lone state serving as both ends, leave f at 0 instead of dividing by
        // zero.
        if (length >= 1.0)
            f = static_cast<float>((interpolationTime - static_cast<double>(rhs.timeStamp)) /
                                   length);
        f = std::clamp(f, 0.0f, 1.0f);
        return {engine::Vector3::Lerp(rhs.position, lhs.position, f),
                engine::Quaternion::Slerp(rhs.rotation, lhs.rotation, f)};
    }
    // A reference, because the added step must stay in the buffer; t is read before the addition,
    // so the first extrapolated step uses startTime alone.
    RemoteShipState& newest = states[0];
    const float t = newest.startTime + newest.deltaSinceLastUpdate;
    newest.deltaSinceLastUpdate += step;
    const engine::Vector3 forward = current.rotation * engine::Vector3{0, 0, 1};
    // When both headings agree the two leads sum to about 1.005 times speed times t: 1 / 2.10526
    // is 0.475, plus 0.53.
    engine::Vector3 target =
        newest.position + forward * (newest.interpolationPositionOffset * t) +
        (newest.rotation * engine::Vector3{0, 0, 1}) * (newest.currentSpeed * t * 0.53f);
    const float d = (current.position - target).SqrMagnitude();
    const float u = newest.currentSpeed * step;
    if (d < u) {
        // The ship's own forward axis (0, 0, 1).
        target.x += -d * rubberBand;
        target.z += u - d * rubberBand;
    }
    ShipPose pose;
    pose.position = engine::Vector3::MoveTowards(current.position, target, u + d * rubberBand);
    engine::Vector3 angles = newest.rotation.EulerAngles();
    angles.y += t * newest.currentRotation;
    pose.rotation = engine::Quaternion::Euler(angles);
    return pose;
}

void NavigationStep(ShipMotion& m, float step) {
    const float target = (m.Speed + m.speedIncrease) * m.speedModifier * (m.throttle - m.brake);
    if (std::abs(m.currentSpeed - target) > std::numeric_limits<float>::denorm_min()) {
        float a = m.Acceleration + m.accelerationIncrease;
        if (m.currentSpeed > target && m.brake == 0) a *= 0.5f;
        const float delta = a * step;
        m.currentSpeed = m.currentSpeed < target ? std::min(m.currentSpeed + delta, target)
                                                 : std::max(m.currentSpeed - delta, target);
    }
    // The speed bonus is left out of the divisor, so r can pass 1; zero over zero gives NaN, which
    // counts as standing still.
    float r = m.currentSpeed / (m.Speed * m.speedModifier);
    if (std::isnan(r)) r = 0;
    // A ship at rest still gets 0.75 of its steered turn rate, and the full share once r reaches
    // 0.25.
    const float k = std::clamp(std::abs(r) + 0.75f, 0.0f, 1.0f);
    const float turnRate = m.RotationSpeed + m.rotationIncrease;
    float desired = turnRate * m.steering * k;
    if (r < 0) desired = -desired;
    if (std::abs(m.currentTurnRate - desired) > std::numeric_limits<float>::denorm_min()) {
        const float delta = step * turnRate;
        m.currentTurnRate = m.currentTurnRate < desired
                                ? std::min(m.currentTurnRate + delta, desired)
                                : std::max(m.currentTurnRate - delta, desired);
    }
}

// Rounding goes up, not away from zero: 0.31 becomes 0.4 and -0.31 becomes -0.3.
std::optional<float> SteeringChange(float input, float current) {
    if (!std::isfinite(input)) return std::nullopt;
    // The margin keeps a tenth that floats carry just above itself (0.3 as 0.30000001) a tenth.
    const float rounded = std::ceil(input * 10.0f - 1e-4f) / 10.0f;
    if (std::abs(rounded - current) <= 0.01f) return std::nullopt;
    return rounded;
}

int FireSideForYaw(float yaw, float heading) {
    // fmod keeps the sign of the difference, hence the added turn: yaw 10 at heading 350 gives
    // -340, then 20, so the result is 1.
    float relative = std::fmod(yaw - heading, 360.0f);
    if (relative < 0) relative += 360.0f;
    return relative > 0.0f && relative < 180.0f ? 1 : 3;
}

}  // namespace Tindrel::Networking
