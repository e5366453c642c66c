/*
 * Turns a level into a count or a flight time, with levels past maxLevel giving the same result as
 * maxLevel.
 */
#include "game/ai/tasks/LevelRules.h"

#include <algorithm>
#include <cmath>

namespace LevelRules {

int Count(int maxCount, int maxLevel, int level) {
    const int capped = std::min(level, maxLevel);
    // The ceiling favours the larger count: 5 at most over 3 levels gives 4 at level 2 (3.33
    // rounded up).
    return static_cast<int>(std::ceil(static_cast<float>(maxCount) / static_cast<float>(maxLevel) *
                                      static_cast<float>(capped)));
}

int FlightTime(int highest, int lowest, int maxLevel, int level) {
    // The step is truncated before it is multiplied: from 10 down to 4 over 4 levels it is 1, so
    // level 4 gives 6.
    return highest - ((highest - lowest) / maxLevel) * std::min(level, maxLevel);
}

}  // namespace LevelRules
