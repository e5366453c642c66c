#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/serial/RecordValues.h"

namespace Quorvale::TimeHelper {

// A duration as authored: days, hours, minutes and seconds (the rewarded-video buttons' wait,
// the offers' countdown).
struct TimeInfo {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    TimeInfo() = default;
    TimeInfo(int days, int hours, int minutes, int seconds)
        : Days(days), Hours(hours), Minutes(minutes), Seconds(seconds) {}

    engine::TimeSpan GetTimeSpan() const { return engine::TimeSpan(Days, Hours, Minutes, Seconds); }

    SALTREIGN_RECORD("Quorvale.TimeHelper.TimeInfo", Days, Hours, Minutes, Seconds)
};

}  // namespace Quorvale::TimeHelper
