#pragma once

#include "engine/core/DateTime.h"

namespace Quorvale::TimeTools {

// One day check of the day-change detector: whole days since the last confirmed day change.
struct HourCheckResult {
    bool TimeSuccesfullChecked = false;
    int DaysPassed = 0;
    engine::DateTime TimeChecked;  // device UTC time of the check

    HourCheckResult() = default;
    HourCheckResult(int daysPassed, engine::DateTime timeChecked, bool timeSuccesfullChecked)
        : TimeSuccesfullChecked(timeSuccesfullChecked),
          DaysPassed(daysPassed),
          TimeChecked(timeChecked) {}
};

}  // namespace Quorvale::TimeTools
