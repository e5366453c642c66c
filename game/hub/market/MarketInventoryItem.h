#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/RecordFields.h"
#include "game/items/api/InventoryItem.h"

namespace Quorvale::Hub {

// One goods kind's stock in a limited market: the amount left and the refill stamp, in UTC
// ticks of the trusted clock (100 ns units since 1 January of year 1). Saved as XML with the
// market tab's stock list; the progress and the notification are not saved.
class MarketInventoryItem : public InventoryItem {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    MarketInventoryItem() = default;
    MarketInventoryItem(::ItemType type, float amount, std::int64_t time)
        : InventoryItem(type, amount), Time(time) {}

    std::int64_t Time = 0;  // refill stamp, UTC ticks

    // Progress toward the next unit, 0..1; 0 while the stock is full. Set by every refill.
    float NormalizedTime() const { return _normalizedTime; }
    // Called when a refill changed the rounded amount.
    std::function<void()> OnUpdateAmount;

    // Adds one unit per whole `periodSeconds` since the stamp (up to `maxAmount`) and moves the
    // stamp forward by those whole periods, so that recomputing from a saved record later gives
    // the same result. `offsetSeconds` moves the present forward (a testing aid). A stamp after
    // the present (the clock went back) is logged and restarts at the present without adding
    // anything. A period of 0 or less adds nothing.
    void UpdateTime(int maxAmount, int periodSeconds, int offsetSeconds);

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.MarketInventoryItem", InventoryItem, Time)

private:
    float _normalizedTime = 0.0f;
};

}  // namespace Quorvale::Hub
