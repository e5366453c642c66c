#pragma once

#include <cstdint>
#include <vector>

namespace Quorvale::Divisions {

// The rating formula. The match server computes the rating changes of a match; this is the
// client's statement of the same formula.
class Elo {
public:
    // One match seen from the player's side: the player's rating before it, each opponent's
    // rating and the player's score against each (1 ahead of that opponent, 0 behind).
    struct MatchResult {
        std::int32_t PlayerElo = 0;
        std::vector<std::int32_t> EnemyEloes;
        std::vector<float> RelativePositionsToEnemies;
    };

    // R + sum over opponents of (S_i - E_i) * K, with E_i = 1 / (10^((R_i - R) / 400) + 1) and
    // K = 32 / n (whole numbers), in single precision, rounded half to even. No opponents: R.
    // A score missing for an opponent counts as 0.
    static std::int32_t GetNewElo(const MatchResult& result);
};

}  // namespace Quorvale::Divisions
