#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace engine {

// The box around the places of `points` (`at` gives an item's place): the smallest and
// largest coordinates over them all, made into a box once. `points` must not be empty.
template <class Points, class At>
Bounds BoundsAround(const Points& points, At at) {
    Vector3 lo = at(*points.begin());
    Vector3 hi = lo;
    for (const auto& item : points) {
        const Vector3 p = at(item);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine
