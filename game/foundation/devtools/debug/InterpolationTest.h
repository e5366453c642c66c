#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

// A transform-interpolation test: the owning copy sails forward and turns, and every
// `NetworkSendRate` seconds hands its state to its `Clone` after a simulated `NetworkDelay`; the
// clone keeps the last 20 states and, `InterpolationBackTime` behind, interpolates between two
// of them or, past the newest, extrapolates with a rubber band towards the predicted place.
// Scaled time throughout; each step writes its numbers to the log.
class InterpolationTest : public engine::Behaviour {
public:
    struct StateUpdate {
        float TimeStamp = 0.0f;
        float StartTime = 0.0f;
        float DeltaSinceLastUpdate = 0.0f;
        float InterpolationPositionOffset = 0.0f;
        engine::Vector3 Position;
        engine::Quaternion Rotation = engine::Quaternion::Identity();
    };
    static constexpr int BufferSize = 20;

    float Speed = 10.0f;
    float RotationSpeed = 10.0f;  // degrees per second
    bool IsOwner = false;
    engine::Ref<InterpolationTest> Clone;  // the receiving copy
    float NetworkDelay = 0.3f;             // s
    float NetworkSendRate = 0.2f;          // s
    bool InterExtrapolate = true;
    float InterpolationBackTime = 0.1f;  // s
    float ExtrapolationLimit = 0.5f;     // unused
    float RubberBandAcceleration = 2.0f;
    float InterpolationOffset = 0.53f;
    float InterpolationModifier = 2.10526f;
    float SpeedFactor = 1.0f;  // unused

    void Update() override;
    void FixedUpdate() override;

    // The receiver's side: one state arrives.
    void OnState(const StateUpdate& state);

    const std::array<StateUpdate, BufferSize>& States() const { return states_; }
    int StateCount() const { return stateCount_; }
    bool Received() const { return received_; }

private:
    void SenderStep(float step);
    void ReceiverStep(float step);

    std::array<StateUpdate, BufferSize> states_{};
    int stateCount_ = 0;
    bool received_ = false;
    float startOffset_ = 0.0f;
    float lastSend_ = 0.0f;
    float sailedTime_ = 0.0f;  // the sender's own clock of its steps
};
