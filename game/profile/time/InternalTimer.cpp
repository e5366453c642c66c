/*
 * Each enabled step adds the frame time to a running total and to a partial second, then carries
 * full seconds into minutes and minutes into hours, raising the matching event at each carry.
 */
#include "game/profile/time/InternalTimer.h"

#include <cstdint>

namespace Quorvale::TimeTools {

float InternalTimer::UpdateTimer(float delta) {
    if (!_isEnabled) return _timeElapsed;
    _timeElapsed += delta;
    _elapsed += delta;
    _timeSpan =
        engine::TimeSpan::FromSeconds(static_cast<double>(static_cast<std::int64_t>(_timeElapsed)));
    const int counted =
        _seconds + SecondsInMinute * _minutes + SecondsInMinute * MinutesInHour * _hours;
    const float behind = _timeElapsed - static_cast<float>(counted);
    if (behind > TimeCorrectionThreshold) _seconds += static_cast<int>(behind);
    if (_elapsed >= 1) {
        // Restarting at zero drops the excess: steps of 0.4 count a second at 1.2 and lose 0.2, a
        // lag that `behind` makes up once it passes the threshold.
        _elapsed = 0;
        _seconds += 1;
        OnSecondsPassed.Invoke(_seconds);
    }
    if (_seconds >= SecondsInMinute) {
        _seconds = 0;
        _minutes += 1;
        OnMinutesPassed.Invoke(_minutes);
    }
    if (_minutes >= MinutesInHour) {
        _minutes = 0;
        _hours += 1;
        OnHourPassed.Invoke(_hours);
    }
    return _timeElapsed;
}

}  // namespace Quorvale::TimeTools
