/*
 * Refills a limited market's stock from elapsed time alone, so one call after a long absence gives
 * what many short calls would under the same limit and period.
 */
#include "game/hub/market/MarketInventoryItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/market/MarketMath.h"

namespace Quorvale::Hub {

void MarketInventoryItem::UpdateTime(int maxAmount, int periodSeconds, int offsetSeconds) {
    const int before = MarketMath::Round(Amount);
    const std::int64_t present = BuildingProgress::Now();
    const std::int64_t now = present + static_cast<std::int64_t>(offsetSeconds) * TicksPerSecond;
    if (Time > now) {
        engine::Log::Info("Someone cheated the time :(");
        Time = present;
    }
    const std::int64_t periodTicks = static_cast<std::int64_t>(periodSeconds) * TicksPerSecond;
    std::int64_t units = 0;
    if (periodTicks > 0) units = std::max<std::int64_t>((now - Time) / periodTicks, 0);
    // With a 60 s period and 150 s elapsed, 2 units are added and the stamp moves 120 s; the other
    // 30 s become a progress of 0.5. The stamp also moves while the stock is full, so no units
    // pile up for later.
    Time += units * periodTicks;
    const double amount = static_cast<double>(Amount) + static_cast<double>(units);
    Amount =
        static_cast<float>(std::clamp(amount, 0.0, static_cast<double>(std::max(maxAmount, 0))));
    if (MarketMath::Round(Amount) != before && OnUpdateAmount) OnUpdateAmount();
    if (Amount == static_cast<float>(maxAmount) || periodTicks <= 0) {
        _normalizedTime = 0.0f;
    } else {
        _normalizedTime =
            static_cast<float>(static_cast<double>(now - Time) / static_cast<double>(periodTicks));
    }
}

}  // namespace Quorvale::Hub
