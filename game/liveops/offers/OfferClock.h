#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/DateTime.h"

// The one UTC clock every special offer reads: the device's, unless a test sets its own.
// Offers store times as tick counts (100 ns since the start of year 1).
struct OfferClock {
    static engine::DateTime UtcNow();
    static std::int64_t NowTicks() { return UtcNow().Ticks(); }
    static void Set(std::function<engine::DateTime()> clock);
    static void Reset() { Set({}); }
    // 23:59:59 of the day of `now` (UTC).
    static engine::DateTime EndOfDay(const engine::DateTime& now);
};
