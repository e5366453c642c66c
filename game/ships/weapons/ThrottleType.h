#pragma once

// The steering layout of the battle screen.
enum class ThrottleType : int {
    Wheel = 0,
    Arrows = 1,
};
