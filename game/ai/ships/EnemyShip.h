#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ships/core/CharacterShip.h"

// The computer-steered ship: its navigation agent (on a child object) only plans a path; every
// frame the ship turns the agent's plan into throttle, steering and turning torque for the
// Ship layer and pulls the agent's object back onto itself.
class EnemyShip : public CharacterShip {
public:
    // What the steering reads of the ship and its agent in one frame.
    struct SteeringState {
        engine::Vector3 position;
        engine::Vector3 forward;
        engine::Vector3 right;
        engine::Vector3 desiredVelocity;
        std::vector<engine::Vector3> corners;  // the agent's path, start first
        engine::Vector3 destination;
    };
    struct SteeringInputs {
        float steer = 0.0f;
        float throttle = 0.0f;
        float torque = 0.0f;
    };

    engine::Ref<engine::NavMeshAgent> Navigator;
    float torqueMultiplierDefault = 0.1f;     // turning torque at full throttle
    float torqueMultiplierTurnAround = 0.2f;  // turning torque below full throttle
    bool showDebug = false;                   // the desired-velocity ray, for a debug drawing layer
    bool ReverseSteering = false;
    float aiSteerMultiplier = 1.5f;

    // Steering, throttle and torque factor from the agent's plan.
    virtual void CalculateInputs();
    // The rule itself: steer at the first path corner (after the start, before the end) more
    // than sqrt(10) units away, else at the destination; full lock towards a point behind.
    SteeringInputs Steer(const SteeringState& s) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
