/*
 * Reads ship values and whole numbers from backend data so that odd input ends as a usable number
 * or as none.
 */
#include "game/net/match/MatchShipStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tindrel::Networking {

MatchShipStats ReadShipStats(const platform::gamesparks::GSData& stats,
                             const MatchShipStatLimits& limits) {
    MatchShipStats out;
    // Each value starts as its struct default, is replaced by a finite number if there is one, and
    // is then clamped, default included. With the default limits a Width of 250 becomes 100 and a
    // missing Damage stays 30.
    auto read = [&stats](const char* key, float& value, const StatRange& range) {
        if (const auto v = stats.GetFloat(key); v && std::isfinite(*v)) value = *v;
        value = std::clamp(value, range.min, range.max);
    };
    read("Width", out.Width, limits.Width);
    read("Length", out.Length, limits.Length);
    read("ConeLength", out.ConeLength, limits.ConeLength);
    read("Damage", out.Damage, limits.Damage);
    read("Health", out.Health, limits.Health);
    read("Speed", out.Speed, limits.Speed);
    read("ReloadSpeed", out.ReloadSpeed, limits.ReloadSpeed);
    read("Offset", out.Offset, limits.Offset);
    return out;
}

std::optional<int> WholeNumber(const platform::gamesparks::GSData& data, const std::string& key) {
    const std::optional<double> v = data.GetNumber(key);
    // The range test must precede the cast, which is undefined for a double outside int. Fractions
    // are cut toward zero: 3.9 gives 3.
    if (!v || !std::isfinite(*v) || *v < std::numeric_limits<int>::min() ||
        *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace Tindrel::Networking
