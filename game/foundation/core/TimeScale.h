#pragma once

#include <functional>

namespace Quorvale::Tools {

// The game-time scale with a change notification.
class TimeScale {
public:
    TimeScale() = delete;
    static inline std::function<void()> OnTimeScaleChanges;

    static void SetTimeScale(float value);
    static float GetTimeScale();
};

}  // namespace Quorvale::Tools
