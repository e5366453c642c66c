#pragma once

// A match ship's values as its owner's backend data gives them ("Stats"), each clamped to the
// range the ship's content sets.

#include <optional>
#include <string>

#include "platform/gamesparks/GSData.h"

namespace Tindrel::Networking {

struct MatchShipStats {
    float Width = 10, Length = 43, ConeLength = 250;
    float Damage = 30, Health = 10, Speed = 15;
    float ReloadSpeed = 1000;  // ms
    float Offset = 0;          // the firing cone's forward offset
};

struct StatRange {
    float min = 0, max = 0;
};

// Health and reload stay above 0.
struct MatchShipStatLimits {
    StatRange Width{1, 100}, Length{1, 200}, ConeLength{1, 1000};
    StatRange Damage{0, 10000}, Health{1, 100000}, Speed{0.1f, 100};
    StatRange ReloadSpeed{50, 60000}, Offset{-100, 100};
};

// The values of `stats`: a missing or non-finite one takes its default; every one is clamped.
MatchShipStats ReadShipStats(const platform::gamesparks::GSData& stats,
                             const MatchShipStatLimits& limits);

// A number of a backend object as an int: none when absent, not a number, or out of range.
std::optional<int> WholeNumber(const platform::gamesparks::GSData& data, const std::string& key);

}  // namespace Tindrel::Networking
