/*
 * Tells side and facing from the sign of a dot product between a ship's axis and the vector from
 * the other point to the ship.
 */
#include "game/ai/ships/MovementMath.h"

namespace {
float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace

// With the ship at the origin and right (1,0,0), a point at (5,0,0) gives a dot of -5, hence -1.
float MovementMath::LeftOrRight(const engine::Transform& own, engine::Vector3 other) {
    return Sign(engine::Vector3::Dot(own.right(), own.position() - other));
}

float MovementMath::InFrontOrBehind(const engine::Transform& own, engine::Vector3 other) {
    return Sign(engine::Vector3::Dot(own.forward(), own.position() - other));
}

engine::Vector3 MovementMath::PredictedLocation(const engine::Transform& t,
                                                engine::Vector3 velocity, float /*time*/,
                                                bool /*timeInFrames*/) {
    // Only the length of `velocity` counts; the direction is the ship's forward.
    return t.position() + t.forward() * velocity.Magnitude();
}

engine::Vector3 MovementMath::ProjectedLocation(const engine::Transform& /*t*/,
                                                const engine::Transform& /*projected*/,
                                                engine::Vector3 /*velocity*/, int /*time*/,
                                                bool /*timeInFrames*/) {
    return engine::Vector3();
}
