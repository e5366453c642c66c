/*
 * Answers with the injected function while one is set and with ProtectedTime otherwise; passing an
 * empty function to Set, as Reset does, brings ProtectedTime back.
 */
#include "game/economy/core/TimedRewardClock.h"

#include <utility>

#include "engine/core/StaticState.h"
#include "game/profile/time/ProtectedTime.h"

namespace {
std::function<engine::DateTime()>& Injected() {
    static std::function<engine::DateTime()> clock;
    SALTREIGN_RESET_LOCAL(clock, clock = nullptr);
    return clock;
}
}  // namespace

engine::DateTime TimedRewardClock::UtcNow() {
    if (Injected()) return Injected()();
    return Quorvale::TimeTools::ProtectedTime::GetUTCTime();
}

void TimedRewardClock::Set(std::function<engine::DateTime()> clock) {
    Injected() = std::move(clock);
}
