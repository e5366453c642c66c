#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along `direction` (0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with an error line.
    void SetDirection(int direction);

    ColliderShape Shape() const override;
    Component* CloneInto(GameObject& target) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
