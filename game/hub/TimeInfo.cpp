/*
 * Caches the ticks left and their share of MaxHours; SetSavedTime changes neither until UpdateTime
 * runs again.
 */
#include "game/hub/TimeInfo.h"

#include <algorithm>

#include "game/hub/BuildingProgress.h"

namespace Quorvale::Hub {

void TimeInfo::UpdateTime() {
    const auto now = BuildingProgress::Now() +
                     static_cast<std::int64_t>(CheatMinutes * engine::TimeSpan::TicksPerMinute);
    _remainingTime = std::max<std::int64_t>(_savedTime - now, 0);
    const double full = MaxHours * static_cast<double>(engine::TimeSpan::TicksPerHour);
    // Can exceed 1: 3 hours left with MaxHours 2 gives 1.5; a MaxHours of 0 gives 0.
    _normalizedTime = full > 0.0 ? static_cast<double>(_remainingTime) / full : 0.0;
}

}  // namespace Quorvale::Hub
