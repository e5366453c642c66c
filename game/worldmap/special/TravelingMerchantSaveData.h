#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/RecordFields.h"

namespace MissionMap::TravelingMerchant {

// The purchases of one offer during the current visit.
struct TravelingMerchantCardSaveData {
    std::string Id;  // the offer's id
    int PurchasedCount = 0;

    SALTREIGN_RECORD("MissionMap.TravelingMerchant.TravelingMerchantCardSaveData", Id,
                     PurchasedCount)
};

// The travelling merchant's schedule on the trusted clock (UTC ticks of 100 ns), saved as JSON
// under kKey: waiting until NextSpawnTime, then a visit of five hours from the first update
// after it, then the next visit 2 or 3 days after the end was noticed, with a new RandomDeal
// (which picks the visit's offers) and no purchase counters.
class TravelingMerchantSaveData {
public:
    static constexpr const char* kKey = "TravelingMerchantSaveData";
    static constexpr std::int64_t kVisitTicks = 5LL * 3600 * 10'000'000;
    static constexpr std::int64_t kDayTicks = 24LL * 3600 * 10'000'000;

    std::int64_t NextSpawnTime = 0;
    bool HasEndTime = false;
    std::int64_t EndTime = 0;
    float RandomDeal = 0.0f;  // uniform in [0, 1]
    std::vector<TravelingMerchantCardSaveData> Cards;

    SALTREIGN_RECORD("MissionMap.TravelingMerchant.TravelingMerchantSaveData", NextSpawnTime,
                     HasEndTime, EndTime, RandomDeal, Cards)

    // The trusted clock's UTC now; tests put a clock of their own in (empty: the trusted clock).
    static std::function<engine::DateTime()> Clock;
    // The merchant has greeted the player during the current visit (for the game's run).
    static bool GreetingShown;
    static std::int64_t Now();

    // A first start's record: the visit in `minutes`, a drawn deal, no counters.
    static TravelingMerchantSaveData FirstStart(int minutes);

    // NextSpawnTime < now < EndTime.
    bool Active() const;
    // Advances the schedule; whether it changed.
    bool UpdateTime();
    // The counter of an offer, added with 0 when missing.
    TravelingMerchantCardSaveData& GetCardSaveData(const std::string& id);

    // The stored record; none when absent or unreadable (logged).
    static std::shared_ptr<TravelingMerchantSaveData> LoadStored();
    void Save() const;
};

}  // namespace MissionMap::TravelingMerchant
