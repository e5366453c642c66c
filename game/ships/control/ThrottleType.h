#pragma once

// The sailing controls the player chose: the steering wheel or the arrow buttons.
enum class ThrottleType : int {
    Wheel = 0,
    Arrows = 1,
};
