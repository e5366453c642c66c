/*
 * Moves one ship-like object as sender and another as receiver, to compare the receiver's guessed
 * path with delayed, sparse states. On the sender, FixedUpdate moves the transform and Update
 * posts snapshots of it through a delayed call to OnState of the clone. On the receiver, OnState
 * fills a buffer ordered newest first, and FixedUpdate reads it in ReceiverStep. The receiver
 * stands still until a first state is buffered.
 */
#include "game/foundation/devtools/debug/InterpolationTest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

std::string Number(float value) {
    return engine::TextFormat::ToString(value);
}

}  // namespace

void InterpolationTest::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    if (IsOwner) {
        SenderStep(step);
    } else if (received_) {
        ReceiverStep(step);
    }
}

void InterpolationTest::Update() {
    if (!IsOwner) return;
    float now = engine::Time::time();
    // `lastSend_` starts at 0, so with the default rate the first state goes out once the game
    // time reaches 0.2 s.
    if (now - lastSend_ < NetworkSendRate) return;
    lastSend_ = now;
    StateUpdate state;
    state.TimeStamp = now;
    state.Position = transform()->localPosition();
    state.Rotation = transform()->localRotation();
    // The lambda holds its own copies of the reference and the state, so the sender's later
    // movement cannot alter a state under way, and nothing of the sender is touched when the call
    // runs.
    engine::Ref<InterpolationTest> clone = Clone;
    engine::tween::Tweens::DelayedCall(
        NetworkDelay,
        [clone, state] {
            // Tested when the delay has passed, not at sending, so a state without a receiver at
            // that moment is dropped.
            if (InterpolationTest* receiver = clone) receiver->OnState(state);
        },
        false);
}

void InterpolationTest::SenderStep(float step) {
    engine::Transform* t = transform();
    // The move uses the heading from before this step's turn. At speed 10 and a step of 0.02 s it
    // is 0.2 units long, and the log shows its square, 0.04.
    engine::Vector3 move = t->localRotation() * engine::Vector3::Forward() * (Speed * step);
    engine::Log::Info("<color=cyan> Difference is: " + Number(move.SqrMagnitude()) + "</color>");
    t->SetLocalPosition(t->localPosition() + move);
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::Euler(0.0f, RotationSpeed * step, 0.0f));
    sailedTime_ += step;
}

void InterpolationTest::OnState(const StateUpdate& incoming) {
    // Direct mode snaps to the state and returns before `received_` is set, so if it is on from
    // the start, ReceiverStep never runs and cannot move the transform away again.
    if (!InterExtrapolate) {
        transform()->SetLocalPosition(incoming.Position);
        transform()->SetLocalRotation(incoming.Rotation);
        return;
    }
    // Shifts the states one place towards the end, dropping the last and freeing slot 0 for the
    // new one. The copy runs from the back because the ranges overlap; a forward copy would spread
    // slot 0 over the whole buffer.
    std::move_backward(states_.begin(), states_.end() - 1, states_.end());
    StateUpdate& state = states_[0];
    // The sender leaves `DeltaSinceLastUpdate` at 0, so this copy also restarts the extrapolation
    // clock.
    state = incoming;
    stateCount_ = std::min(stateCount_ + 1, BufferSize);
    engine::Log::Info("<color=yellow> New State </color>");
    float now = engine::Time::time();
    float step = engine::Time::fixedDeltaTime();
    state.StartTime = now;
    // The state's age on arrival, rounded up to whole fixed steps: an age of 0.31 s with a step of
    // 0.02 s is 15.5 steps, so 16 steps or 0.32 s.
    startOffset_ = step * std::ceil((now - state.TimeStamp) / step);
    // Used as a speed along the turned heading: 10 / 2.10526 is about 4.75 units per second.
    // ReceiverStep adds 10 * 0.53 = 5.3 along the state's original heading, so the two parts
    // together come to about `Speed`.
    state.InterpolationPositionOffset = Speed / InterpolationModifier;
    if (stateCount_ > 1 && states_[1].TimeStamp > state.TimeStamp) {
        engine::Log::Error("Timestamp inconsistent: " + Number(state.TimeStamp) +
                           " should be greater than " + Number(states_[1].TimeStamp));
    }
    received_ = true;
}

void InterpolationTest::ReceiverStep(float step) {
    engine::Transform* t = transform();
    float renderTime = engine::Time::time() - InterpolationBackTime;
    // Interpolation needs a state newer than the render time. With the default values a state is
    // already about 0.3 s old on arrival, beyond the 0.1 s back time, so the extrapolation below
    // runs instead.
    if (states_[0].TimeStamp > renderTime) {
        // If every buffered state is newer than the render time, the oldest one stays chosen; its
        // negative factor is clamped to 0, which holds the object at that state.
        int j = stateCount_ - 1;
        // The states run from newest to oldest, so the first match is the latest one not after the
        // render time, and its newer neighbour sits at `j - 1`.
        for (int i = 0; i < stateCount_; ++i) {
            if (states_[static_cast<std::size_t>(i)].TimeStamp <= renderTime) {
                j = i;
                break;
            }
        }
        const StateUpdate& older = states_[static_cast<std::size_t>(j)];
        // With a single state `j` is 0 and both ends are the same state; the time difference is
        // then 0 and the factor falls back to 0 instead of dividing by zero.
        const StateUpdate& newer = states_[static_cast<std::size_t>(std::max(j - 1, 0))];
        float d = newer.TimeStamp - older.TimeStamp;
        // For states at 1.0 s and 1.2 s and a render time of 1.05 s the factor is 0.25, a quarter
        // of the way to the newer one.
        float factor = d > 0.0001f ? (renderTime - older.TimeStamp) / d : 0.0f;
        engine::Log::Info(Number(factor));
        factor = engine::Mathf::Clamp01(factor);
        t->SetLocalPosition(engine::Vector3::Lerp(older.Position, newer.Position, factor));
        t->SetLocalRotation(engine::Quaternion::Slerp(older.Rotation, newer.Rotation, factor));
        return;
    }

    StateUpdate& newest = states_[0];
    // Taken before the step is added, so the first step after an arrival predicts from
    // `startOffset_` alone.
    float e = startOffset_ + newest.DeltaSinceLastUpdate;
    newest.DeltaSinceLastUpdate += step;
    engine::Quaternion rotation =
        newest.Rotation * engine::Quaternion::Euler(0.0f, e * RotationSpeed, 0.0f);
    engine::Vector3 f = rotation * engine::Vector3::Forward();
    engine::Vector3 target =
        newest.Position + f * (newest.InterpolationPositionOffset * e) +
        newest.Rotation * engine::Vector3::Forward() * (Speed * e * InterpolationOffset);
    float s = (target - t->localPosition()).SqrMagnitude();
    float m = Speed * engine::Time::deltaTime();
    engine::Log::Info("Difference is: " + Number(s));
    engine::Log::Info("maxDelta is: " + Number(m));
    if (m > s) {
        target.x += m * f.x - s * RubberBandAcceleration;
        target.z += m * f.z - s * RubberBandAcceleration;
    }
    t->SetLocalRotation(rotation);
    t->SetLocalPosition(
        engine::Vector3::MoveTowards(t->localPosition(), target, m + s * RubberBandAcceleration));
}
