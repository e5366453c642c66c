#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

// A small follower of a path of points (straight pieces between them): it keeps its distance
// along the path and puts its object there. Whoever drives it sets its speed and direction and
// calls Move in the follower's update phase; the distance stays between the path's ends.
class PathFollower : public engine::Behaviour {
public:
    enum class UpdateMethod : int { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

    std::vector<engine::Vector3> points;  // world positions, first to last
    float followSpeed = 0.0f;             // units per second; its size is used
    int direction = 1;                    // 1: towards the last point, -1: towards the first
    UpdateMethod updateMethod = UpdateMethod::Update;

    float Distance() const { return distance_; }
    float Length() const;
    // Moves |followSpeed| x seconds in the direction and places the object.
    void Move(float seconds);
    // Places the object `distance` along the path (clamped to its ends).
    void SetDistance(float distance);
    engine::Vector3 Evaluate(float distance) const;

protected:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    float distance_ = 0.0f;
};
