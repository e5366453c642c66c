/*
 * Supplies the offers' current time from a replaceable function, falling back to the engine's
 * clock while none is set.
 */
#include "game/liveops/offers/OfferClock.h"
#include "engine/core/StaticState.h"

namespace {

std::function<engine::DateTime()>& Clock() {
    static std::function<engine::DateTime()> clock;
    SALTREIGN_RESET_LOCAL(clock, clock = nullptr);
    return clock;
}

}  // namespace

engine::DateTime OfferClock::UtcNow() {
    return Clock() ? Clock()() : engine::DateTime::UtcNow();
}

void OfferClock::Set(std::function<engine::DateTime()> clock) {
    Clock() = std::move(clock);
}

// Drops the time of day first, so 08:00 and 14:30 of one date both give 23:59:59.
engine::DateTime OfferClock::EndOfDay(const engine::DateTime& now) {
    const engine::DateTime day = now.Date();
    return engine::DateTime(day.Ticks(), engine::DateTimeKind::Utc)
        .Add(engine::TimeSpan(0, 23, 59, 59));
}
