#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/core/SerializableDictionary.h"

namespace Quorvale::SocialPlatforms {

// The player's lifetime counters by name (ships destroyed, shots by kind, missions, play
// time...), saved whole under "PlayerStatsData" after every change.
class PlayerStatsManager {
public:
    static constexpr const char* kSaveKey = "PlayerStatsData";

    // The one manager; made and loaded on first use.
    static PlayerStatsManager& Instance();

    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> Stats;

    void IncrementStat(const std::string& name, std::int64_t amount);
    void DecrementStat(const std::string& name, std::int64_t amount);
    void SetStats(const std::string& name, std::int64_t value);
    // 0 for a counter never written (nothing is added).
    std::int64_t GetStat(const std::string& name) const;

    void Init() { LoadData(); }
    // Adds the stored counters to Stats. A stored text that does not read keeps the counters read
    // before the fault and logs a warning.
    void LoadData();
    void SaveData();

    // A statistic and the achievement collection of the same name grow by `amount`.
    static void CountStat(const std::string& name, int amount);
    // The seconds of play so far.
    static double PlayTimeSeconds();
};

}  // namespace Quorvale::SocialPlatforms
