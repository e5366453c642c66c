#pragma once

#include "engine/core/Behaviour.h"
#include "game/ships/control/IDirectionMover.h"

// Moves its object without physics: a drift velocity that loses 98 % per second plus a
// constant fall, every physics step.
class MoveInDirection : public engine::Behaviour, public IDirectionMover {
public:
    engine::Vector3 Direction() const override { return direction_; }
    void SetDirection(engine::Vector3 value) override { direction_ = value; }
    engine::Vector3 Gravity() const override { return gravity_; }
    void SetGravity(engine::Vector3 value) override { gravity_ = value; }
    float Speed() const override { return speed_; }
    void SetSpeed(float value) override { speed_ = value; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 direction_;  // units per second
    engine::Vector3 gravity_;    // units per second; (0, -50, 0) from Start
    float speed_ = 0.0f;         // kept only
};
