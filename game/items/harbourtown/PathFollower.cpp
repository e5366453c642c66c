/*
 * Turns a distance along a chain of points into a world position. Move adds a signed step to the
 * stored distance, SetDistance clamps it to the path's length, and Evaluate finds the piece it
 * falls in.
 */
#include "game/items/harbourtown/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

float PathFollower::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Magnitude();
    return length;
}

engine::Vector3 PathFollower::Evaluate(float distance) const {
    if (points.empty()) return transform()->position();
    float left = std::max(distance, 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vector3 piece = points[i] - points[i - 1];
        const float length = piece.Magnitude();
        // With pieces of 3 and 5, distance 4 leaves 1 for the second piece, a fifth of the way
        // along. The length test avoids dividing by zero when two points coincide.
        if (left <= length && length > 0.0f) return points[i - 1] + piece * (left / length);
        left -= length;
    }
    return points.back();
}

void PathFollower::SetDistance(float distance) {
    distance_ = std::clamp(distance, 0.0f, Length());
    if (!points.empty()) transform()->SetPosition(Evaluate(distance_));
}

void PathFollower::Move(float seconds) {
    SetDistance(distance_ +
                static_cast<float>(direction >= 0 ? 1 : -1) * std::fabs(followSpeed) * seconds);
}
