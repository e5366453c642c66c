#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace Quorvale::Hub {

// A countdown to a stored end time on the trusted clock.
class TimeInfo {
public:
    TimeInfo(std::int64_t savedTime, double maxHours) : MaxHours(maxHours), _savedTime(savedTime) {}

    double MaxHours = 0.0;      // full length of the countdown, hours
    double CheatMinutes = 0.0;  // added to the clock before comparing

    std::int64_t SavedTime() const { return _savedTime; }  // end time, UTC ticks
    void SetSavedTime(std::int64_t value) { _savedTime = value; }
    std::int64_t RemainingTime() const { return _remainingTime; }  // ticks, set by UpdateTime
    double NormalizedTime() const { return _normalizedTime; }
    double NormalizedTimeInvert() const { return 1.0 - _normalizedTime; }
    engine::TimeSpan TimeSpan() const { return engine::TimeSpan(_remainingTime); }

    // Recomputes the remaining time against the trusted clock.
    void UpdateTime();

private:
    std::int64_t _savedTime = 0;
    std::int64_t _remainingTime = 0;
    double _normalizedTime = 0.0;
};

}  // namespace Quorvale::Hub
