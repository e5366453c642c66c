#pragma once

#include <memory>
#include <vector>

#include "game/foundation/content/StatsModifierBase.h"
#include "game/foundation/content/StatsModifierBaseData.h"

// Stat records of a list of stat-modifier assets.
class StatsModifierHelper {
public:
    // The GetStats record of every asset, in order (assets that make none are left out).
    static std::vector<std::shared_ptr<StatsModifierBaseData>> GetModifierData(
        const std::vector<std::shared_ptr<StatsModifierBase>>& modifiers) {
        std::vector<std::shared_ptr<StatsModifierBaseData>> data;
        for (const auto& modifier : modifiers) {
            if (!modifier) continue;
            if (auto stats = modifier->GetStats()) data.push_back(std::move(stats));
        }
        return data;
    }
};
