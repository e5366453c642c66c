/*
 * Computes a player's new rating by summing a pairwise Elo change against each opponent.
 */
#include "game/net/divisions/Elo.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace Quorvale::Divisions {

std::int32_t Elo::GetNewElo(const MatchResult& result) {
    const std::size_t n = result.EnemyEloes.size();
    if (n == 0) return result.PlayerElo;
    // Integer division: 3 opponents give 10, and more than 32 give 0, which leaves the rating
    // unchanged. With one opponent of equal rating, expected is 0.5 and a win adds 16.
    const float k = static_cast<float>(32 / static_cast<std::int64_t>(n));
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float exponent = static_cast<float>(result.EnemyEloes[i] - result.PlayerElo) / 400.0f;
        const float expected = 1.0f / (std::pow(10.0f, exponent) + 1.0f);
        const float score = i < result.RelativePositionsToEnemies.size()
                                ? result.RelativePositionsToEnemies[i]
                                : 0.0f;
        sum += (score - expected) * k;
    }
    return static_cast<std::int32_t>(
        engine::Mathf::Round(static_cast<float>(result.PlayerElo) + sum));
}

}  // namespace Quorvale::Divisions
