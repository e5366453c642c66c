/*
 * Measures against a box that turns and scales with its object. Both queries bring the world point
 * into the box frame through ToBox, where comparing it with the half-sizes is enough, and
 * ClosestPoint goes back through FromBox.
 */
#include "game/ships/core/BoundsBox.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace Quorvale::BoundsBox {

using engine::Mathf;
using engine::Vector3;

namespace {

// An axis scaled to 0 yields coordinate 0 instead of infinity or NaN, so a flattened box still
// gives usable results.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

Vector3 BoundsBox::ToBox(Vector3 point) const {
    const engine::Transform* t = transform();
    const Vector3 rotated =
        engine::Quaternion::Inverse(t->rotation()) * (point - t->TransformPoint(Center));
    const Vector3 scale = t->localScale();
    return {SafeDivide(rotated.x, scale.x), SafeDivide(rotated.y, scale.y),
            SafeDivide(rotated.z, scale.z)};
}

Vector3 BoundsBox::FromBox(Vector3 local) const {
    const engine::Transform* t = transform();
    const Vector3 scale = t->localScale();
    return t->TransformPoint(Center) +
           t->rotation() * Vector3(local.x * scale.x, local.y * scale.y, local.z * scale.z);
}

Vector3 BoundsBox::ClosestPoint(Vector3 point) const {
    const Vector3 local = ToBox(point);
    const Vector3 half = Extents * 0.5f;
    if (Mathf::Abs(local.x) <= half.x && Mathf::Abs(local.y) <= half.y &&
        Mathf::Abs(local.z) <= half.z) {
        return point;
    }
    // With Extents.x 10 and scale 2, a point 14 world units along the box's x axis has local x 7,
    // is clamped to 5 and comes back at 10 world units.
    return FromBox({Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                    Mathf::Clamp(local.z, -half.z, half.z)});
}

bool BoundsBox::PointInBox(Vector3 point) const {
    const Vector3 local = ToBox(point);
    const Vector3 half = Extents * 0.5f;
    return InRange(local.x, -half.x, half.x) && InRange(local.y, -half.y, half.y) &&
           InRange(local.z, -half.z, half.z);
}

}  // namespace Quorvale::BoundsBox
