#pragma once

#include <functional>

#include "engine/core/DateTime.h"

// The UTC clock the timed rewards (the login track, the gift pages) read: the trusted clock,
// unless a test sets its own.
struct TimedRewardClock {
    static engine::DateTime UtcNow();
    static void Set(std::function<engine::DateTime()> clock);
    static void Reset() { Set({}); }
};
