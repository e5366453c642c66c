/*
 * Moves the object each physics step by a decaying drift plus gravity, which acts as a steady fall
 * velocity without accelerating.
 */
#include "game/ships/control/MoveInDirection.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveInDirection::Start() {
    gravity_ = engine::Vector3(0.0f, -50.0f, 0.0f);
}

void MoveInDirection::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    direction_ -= direction_ * 0.98f * dt;
    transform()->SetPosition(transform()->position() + (direction_ + gravity_) * dt);
}
