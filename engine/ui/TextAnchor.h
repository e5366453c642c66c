#pragma once

namespace engine {

// Where content sits in a rectangle (text alignment, a layout group's child alignment).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along an axis: horizontal from the left, vertical from the top.
inline float AnchorAlignment(TextAnchor a, int axis) {
    const int v = static_cast<int>(a);
    return axis == 0 ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

}  // namespace engine
