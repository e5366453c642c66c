#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;
    Component* CloneInto(GameObject& target) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
