#pragma once

#include <memory>
#include <typeinfo>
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
    // The first element whose own class is exactly T (a subclass does not match); none when
    // no element is. Works over assets and over records alike.
    template <class T, class Element>
    static std::shared_ptr<T> FindStatsModifier(const std::vector<std::shared_ptr<Element>>& list) {
        for (const auto& element : list) {
            if (element && typeid(*element) == typeid(T))
                return std::static_pointer_cast<T>(element);
        }
        return nullptr;
    }
};
