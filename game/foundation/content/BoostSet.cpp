/*
 * Averages, ranks and searches boost lists for the assets that carry them. Searches run in list
 * order, so with duplicate types the earliest entry wins, whereas Average and Rank count every
 * entry.
 */
#include "game/foundation/content/BoostSet.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace BoostSet {

float Average(const std::vector<Boost>& boosts) {
    // Avoids dividing zero by zero, so an empty list also ranks 0.
    if (boosts.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Boost& boost : boosts) sum += boost.Value;
    return sum / static_cast<float>(boosts.size());
}

int Rank(const std::vector<Boost>& boosts) {
    // An average of 0.125 gives 2.5 and so rank 2; 0.375 gives 7.5 and so rank 8.
    return engine::Mathf::RoundToInt(Average(boosts) * 20.0f);
}

Boost Get(const std::vector<Boost>& boosts, UpgradeSlotType type, std::string_view assetName) {
    for (const Boost& boost : boosts) {
        if (boost.Type == type) return boost;
    }
    engine::Log::Info("<color=yellow>Error:</color> type:" + ToString(type) + "is not set in " +
                      std::string(assetName));
    Boost neutral;
    neutral.Type = type;
    neutral.Value = 1.0f;
    return neutral;
}

float Value(const std::vector<Boost>& boosts, UpgradeSlotType type) {
    for (const Boost& boost : boosts) {
        if (boost.Type == type) return boost.Value;
    }
    return 1.0f;
}

}  // namespace BoostSet
