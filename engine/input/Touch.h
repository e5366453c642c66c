#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class TouchType { Direct, Indirect, Stylus };

// One finger on the screen this frame. Positions are screen pixels from the bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;   // pixels moved since the previous frame
    float deltaTime = 0.0f;  // seconds since the touch last moved
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 0.0f;  // 0 where the device reports none
    float maximumPossiblePressure = 1.0f;
    bool fromMouse = false;  // the mouse standing in for a finger (simulateMouseWithTouches)
};

}  // namespace engine
