/*
 * Keeps a box as centre and half-size, and derives its corners whenever a test or a change needs
 * them. Growing goes through SetMinMax, which turns corners back into centre and half-size.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Axis-aligned box given by its centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size: a size of (2, 4, 6) is stored as extents (1, 2, 3).
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // The amount is added to the full size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(const Vector3& p) const {
        Vector3 mn = min(), mx = max();
        // Points on a face count as inside; likewise, boxes that merely touch intersect.
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    bool Intersects(const Bounds& b) const {
        Vector3 mn = min(), mx = max(), bmn = b.min(), bmx = b.max();
        return mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z &&
               mx.z >= bmn.z;
    }
    Vector3 ClosestPoint(const Vector3& p) const {
        return Vector3::Min(Vector3::Max(p, min()), max());
    }
    // Zero for a point inside, since ClosestPoint then returns the point itself.
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
    // Distance along a ray (origin, unit direction) to the box, or false when it misses.
    bool IntersectRay(const Vector3& origin, const Vector3& dir, float& distance) const;
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

// Narrows [tmin, tmax], the stretch of the ray inside the box, one axis at a time. For corners -1
// and 1, origin (-5, 0, 0) and direction (1, 0, 0), x gives 4 to 6 and the distance is 4.
inline bool Bounds::IntersectRay(const Vector3& origin, const Vector3& dir, float& distance) const {
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    Vector3 mn = min(), mx = max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so it misses unless it starts
        // between them. Skipping the axis also avoids dividing by almost zero.
        if (Mathf::Abs(dir[i]) < 1e-12f) {
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - origin[i]) / dir[i];
        float t2 = (mx[i] - origin[i]) / dir[i];
        // A negative direction meets the max face first, so the two are swapped to keep entry
        // before exit.
        if (t1 > t2) {
            float t = t1;
            t1 = t2;
            t2 = t;
        }
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // The whole box lies behind the origin. If just tmin is negative, the origin is inside and the
    // distance becomes 0.
    if (tmax < 0.0f) return false;
    distance = tmin > 0.0f ? tmin : 0.0f;
    return true;
}

}  // namespace engine
