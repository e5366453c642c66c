#pragma once

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"

namespace Quorvale::TimeTools {

// Counts real seconds, minutes and hours from the frame times it is stepped with, raising an
// event for each. A step that finds the counted seconds more than 1.5 s behind the elapsed
// time adds the missing whole seconds (no events for them).
class InternalTimer {
public:
    static constexpr int SecondsInMinute = 60;
    static constexpr int MinutesInHour = 60;
    static constexpr float TimeCorrectionThreshold = 1.5f;

    engine::Event<int> OnSecondsPassed;
    engine::Event<int> OnMinutesPassed;
    engine::Event<int> OnHourPassed;

    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsEnabled() const { return _isEnabled; }

    // One step of the timer by `delta` seconds; nothing while disabled. Answers the elapsed
    // time.
    float UpdateTimer(float delta);

    float TimeElapsedInSeconds() const { return _timeElapsed; }
    engine::TimeSpan TimeElapsed() const { return _timeSpan; }

private:
    float _timeElapsed = 0;  // s
    bool _isEnabled = false;
    engine::TimeSpan _timeSpan;  // the whole seconds of _timeElapsed
    float _elapsed = 0;          // s toward the next whole second
    int _seconds = 0;
    int _minutes = 0;
    int _hours = 0;
};

}  // namespace Quorvale::TimeTools
