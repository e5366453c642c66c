#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Quorvale::BoundsBox {

// An oriented box around a target, for distances to large ships: its frame is the world
// position of Center, the object's rotation and the object's local scale. The mortar's area
// damage measures from the box's nearest point.
class BoundsBox : public engine::Behaviour {
public:
    engine::Vector3 Center;   // in the object's local space
    engine::Vector3 Extents;  // full size along the local axes; half-sizes are Extents / 2

    // The nearest point of the box; a point inside is returned unchanged.
    engine::Vector3 ClosestPoint(engine::Vector3 point) const;
    // Strictly inside on all three axes: a point on a face is outside.
    bool PointInBox(engine::Vector3 point) const;
    static bool InRange(float point, float min, float max) { return min < point && point < max; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    // The point in the box frame (unscaled box units) and back.
    engine::Vector3 ToBox(engine::Vector3 point) const;
    engine::Vector3 FromBox(engine::Vector3 local) const;
};

}  // namespace Quorvale::BoundsBox
