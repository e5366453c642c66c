#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

// The columns of a unit quaternion's rotation matrix: where it turns the x, y and z axes.
struct RotationColumns {
    Vector3 x, y, z;
};

inline RotationColumns ColumnsOf(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {{1.0f - (yy + zz), xy + wz, xz - wy},
            {xy - wz, 1.0f - (xx + zz), yz + wx},
            {xz + wy, yz - wx, 1.0f - (xx + yy)}};
}

}  // namespace engine::detail
