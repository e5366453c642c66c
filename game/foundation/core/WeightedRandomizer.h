#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/StaticState.h"

// Draws one item of a dictionary of integer weights, each with probability weight / total.
// The dictionary is held by reference (the owner's later changes count). Every randomizer of
// one item type shares one generator, seeded from the clock on first use. Main loop only.
//
//   std::map<std::string, int> names{{"Anne", 1}, {"Bess", 3}};
//   std::string pick = WeightedRandomizer<std::string>::From(names).TakeOne();
template <class T, class Dictionary = std::map<T, int>>
class WeightedRandomizer {
public:
    explicit WeightedRandomizer(const Dictionary& weights) : _weights(&weights) {}

    static WeightedRandomizer From(const Dictionary& weights) {
        return WeightedRandomizer(weights);
    }

    // Throws std::invalid_argument for an empty dictionary or a negative total, and
    // std::overflow_error when the total does not fit a 32-bit int.
    T TakeOne() const {
        const int total = Total();
        std::uniform_int_distribution<int> draw(0, total > 0 ? total - 1 : 0);
        return TakeOneWith(draw(Generator()));
    }

    // The pick for a given draw r (0 <= r < total): the weights are walked from the smallest;
    // when every weight is 0 the item that sorts last is picked.
    T TakeOneWith(int r) const {
        std::vector<std::pair<T, int>> sorted(_weights->begin(), _weights->end());
        if (sorted.empty()) throw std::invalid_argument("weights");
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [item, weight] : sorted) {
            if (r < weight) return item;
            r -= weight;
        }
        return sorted.back().first;
    }

private:
    int Total() const {
        if (_weights->empty()) throw std::invalid_argument("weights");
        std::int64_t total = 0;
        for (const auto& entry : *_weights) total += entry.second;
        if (total < 0) throw std::invalid_argument("weights");
        if (total > std::numeric_limits<int>::max()) throw std::overflow_error("weights");
        return static_cast<int>(total);
    }
    static std::uint32_t Seed() {
        return static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count());
    }
    static std::mt19937& Generator() {
        static std::mt19937 generator(Seed());
        // The tests put it back as a fresh process has it: seeded from the clock again.
        SALTREIGN_RESET_LOCAL(generator, generator.seed(Seed()));
        return generator;
    }

    const Dictionary* _weights;
};
