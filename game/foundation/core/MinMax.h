#pragma once

#include <cmath>

#include "engine/core/JsonRecordFwd.h"

namespace Quorvale::Tools {

namespace detail {
inline float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
inline float Lerp(float min, float max, float t) {
    return min + (max - min) * Clamp01(t);
}
inline float LerpInvert(float min, float max, float t) {
    return max + (min - max) * Clamp01(t);
}
// From max (t = 0) towards min (t = 1) the shorter way round, in degrees.
inline float LerpAngle(float min, float max, float t) {
    float d = min - max;
    d = d - std::floor(d / 360.0f) * 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return max + d * Clamp01(t);
}
}  // namespace detail

// A designer-set range of floats.
struct MinMax {
    float Min = 0.0f;
    float Max = 0.0f;

    // Both ends included.
    bool InRange(float value) const { return Min <= value && value <= Max; }
    float Lerp(float a) const { return detail::Lerp(Min, Max, a); }
    float LerpInvert(float a) const { return detail::LerpInvert(Min, Max, a); }
    float LerpAngle(float a) const { return detail::LerpAngle(Min, Max, a); }

    SALTREIGN_RECORD("MinMax", Min, Max)
};

// A designer-set range of ints; the results are floats from the ends taken as floats.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    float Lerp(float a) const {
        return detail::Lerp(static_cast<float>(Min), static_cast<float>(Max), a);
    }
    float LerpInvert(float a) const {
        return detail::LerpInvert(static_cast<float>(Min), static_cast<float>(Max), a);
    }
    float LerpAngle(float a) const {
        return detail::LerpAngle(static_cast<float>(Min), static_cast<float>(Max), a);
    }

    SALTREIGN_RECORD("MinMaxInt", Min, Max)
};

}  // namespace Quorvale::Tools
