#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/profile/time/HourCheckResult.h"

namespace Quorvale::TimeTools {

// The static hub of the day-change detector: each day check's result, the detector's current
// time and its second, minute and hour ticks. Main loop only.
class TimeEvents {
public:
    static engine::Event<int> OnHourPassed;
    static engine::Event<int> OnMinutePassed;
    static engine::Event<int> OnSecondPassed;
    static engine::Event<HourCheckResult> OnCheckResult;
    // The detector's time: device UTC time of its last successful check plus the real time
    // counted since; the default date-time until its first check.
    static engine::DateTime CurrentUTCTime;
    // The handlers a forced check runs (the active detector's check).
    static engine::Event<> _forceTimeCheck;

    static void SecondPassed(int seconds);
    static void MinutePassed(int minutes);
    static void HourPassed(int hours);
    static void UpdateTime(int days, engine::DateTime timeChecked, bool succesFullChecked);
    // The last result; an unsuccessful one with 0 days before any check (not stored).
    static HourCheckResult GetLastTimeCheck();
    static void ForceTimeCheck();

    // The last result (public so that its reset registers where it is defined).
    static std::optional<HourCheckResult> _lastHourCheck;
};

}  // namespace Quorvale::TimeTools
