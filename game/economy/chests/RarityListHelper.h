#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

// Draws from lists of IRarity items (held by shared pointer) by their rarity. The fill draw adds
// copies made by the items' Clone, never the listed items. Kinds are matched by the items'
// TypeName. Main loop only: uses the shared random generator.
class RarityListHelper {
public:
    // An index drawn by rarity; the last index when every rarity is 0; -1 for an empty list.
    template <class T>
    static int GetRandomTreasuryItemsIndex(const std::vector<std::shared_ptr<T>>& list) {
        return Draw(list, [](const T&) { return true; });
    }
    // The same over the items of rarity minRarity..maxRarity whose kind is one of
    // supportedTypes (any kind when it is empty); the last index of the list without a match.
    template <class T>
    static int GetRandomTreasuryItemsIndex(const std::vector<std::shared_ptr<T>>& list,
                                           const std::vector<std::string>& supportedTypes,
                                           int minRarity, int maxRarity) {
        return Draw(list, [&](const T& item) {
            return Matches(item, supportedTypes, minRarity, maxRarity, false);
        });
    }
    // An index on a 0-100 scale of rarity x multiplier: the first flagged random item whose
    // band holds the roll or lies after it; 0 when none; -1 for an empty list.
    template <class T>
    static int GetMultipliedRandomTreasuryItemsIndex(const std::vector<std::shared_ptr<T>>& list,
                                                     float multiplier) {
        if (list.empty()) return -1;
        const int r = engine::Random::Range(0, 100);
        int sum = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            sum += engine::Mathf::RoundToInt(static_cast<float>(list[i]->Rarity()) * multiplier);
            if (r < sum && list[i]->IsRandomItem()) return static_cast<int>(i);
        }
        return 0;
    }
    template <class T>
    static std::shared_ptr<T> GetRandomTreasuryItem(const std::vector<std::shared_ptr<T>>& list) {
        const int i = GetRandomTreasuryItemsIndex(list);
        return i < 0 ? nullptr : list[static_cast<std::size_t>(i)];
    }
    template <class T>
    static std::shared_ptr<T> GetRandomTreasuryItem(const std::vector<std::shared_ptr<T>>& list,
                                                    const std::vector<std::string>& supportedTypes,
                                                    int minRarity, int maxRarity) {
        const int i = GetRandomTreasuryItemsIndex(list, supportedTypes, minRarity, maxRarity);
        return i < 0 ? nullptr : list[static_cast<std::size_t>(i)];
    }
    // Copies of up to maxItems items of the kinds and rarity window, drawn by rarity while
    // their weights fit the budget of 100 that each drawn item spends.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetRandomTreasuryItems(
        const std::vector<std::shared_ptr<T>>& list, const std::vector<std::string>& supportedTypes,
        int minRarity, int maxRarity, int maxItems) {
        std::vector<std::shared_ptr<T>> pool;
        for (const auto& item : list) {
            if (item && Matches(*item, supportedTypes, minRarity, maxRarity, true))
                pool.push_back(item);
        }
        std::vector<std::shared_ptr<T>> out;
        int budget = 100;
        while (maxItems > 0 && budget > 0) {
            std::vector<std::shared_ptr<T>> candidates;
            for (const auto& item : pool) {
                if (item->Weight() <= budget) candidates.push_back(item);
            }
            if (candidates.empty()) break;
            const auto& taken =
                candidates[static_cast<std::size_t>(GetRandomTreasuryItemsIndex(candidates))];
            budget -= taken->Weight();
            out.push_back(taken->Clone());
            --maxItems;
        }
        return out;
    }

private:
    template <class T>
    static bool Matches(const T& item, const std::vector<std::string>& supportedTypes,
                        int minRarity, int maxRarity, bool kindRequired) {
        if (item.Rarity() < minRarity || item.Rarity() > maxRarity) return false;
        if (supportedTypes.empty()) return !kindRequired;
        for (const std::string& kind : supportedTypes) {
            if (!kind.empty() && kind == item.TypeName()) return true;
        }
        return false;
    }
    template <class T, class Pred>
    static int Draw(const std::vector<std::shared_ptr<T>>& list, Pred matches) {
        if (list.empty()) return -1;
        int total = 0;
        for (const auto& item : list) {
            if (item && matches(*item)) total += item->Rarity();
        }
        const int r = total > 0 ? engine::Random::Range(0, total) : 0;
        int sum = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i] || !matches(*list[i])) continue;
            sum += list[i]->Rarity();
            if (r < sum) return static_cast<int>(i);
        }
        return static_cast<int>(list.size()) - 1;
    }
};
