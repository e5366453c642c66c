/*
 * Turns a tier and a placement, both counted from 0, into a gold amount and at most one special
 * chest. Both results start from the same modifier table: gold scales it by fixed values, while
 * the chest roll turns it into a percentage for each chest kind. Nothing is granted or stored
 * here; callers get plain values back.
 */
#include "game/net/match/NetworkRewardManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"

namespace Tindrel::Networking {
namespace {

using Row = std::array<float, NetworkRewardManager::Placements>;

// Rows are tiers and columns placements. Values fall along a row and never fall from one tier to
// the next; tiers 0 and 1 pay the same.
const std::array<Row, NetworkRewardManager::Tiers>& Modifiers() {
    static const std::array<Row, NetworkRewardManager::Tiers> table{{
        {0.0066423183f, 0.005430667f, 0.004620611f, 0.003962517f, 0.003735625f, 0.0035268427f},
        {0.0066423183f, 0.005430667f, 0.004620611f, 0.003962517f, 0.003735625f, 0.0035268427f},
        {0.0081605315f, 0.00642038f, 0.00525517f, 0.0044777216f, 0.0038466963f, 0.0036290807f},
        {0.010033164f, 0.007884176f, 0.006206736f, 0.005086637f, 0.0043406887f, 0.0038466963f},
        {0.012308072f, 0.009694415f, 0.0076174447f, 0.0060011637f, 0.0049248473f, 0.0042092917f},
        {0.01503311f, 0.0118989535f, 0.009366619f, 0.0073601143f, 0.0058034426f, 0.0047695795f},
        {0.018256139f, 0.0145456465f, 0.011502119f, 0.009049553f, 0.007111964f, 0.0056133512f},
        {0.022025011f, 0.017682355f, 0.014071795f, 0.011117343f, 0.008742999f, 0.006872773f},
        {0.025617233f, 0.02135693f, 0.01712351f, 0.0136113325f, 0.010744405f, 0.008446733f},
        {0.02880647f, 0.024864472f, 0.020705117f, 0.016579388f, 0.013164041f, 0.010383087f},
        {0.03139172f, 0.027981985f, 0.024129095f, 0.020069353f, 0.016049758f, 0.012729694f},
        {0.033210605f, 0.030511117f, 0.027175765f, 0.023410877f, 0.019449418f, 0.015534407f},
        {0.03414933f, 0.032291476f, 0.029649438f, 0.026387589f, 0.022709588f, 0.018845087f},
    }};
    return table;
}

}  // namespace

float NetworkRewardManager::RewardModifier(int tier, int placement) {
    // Out-of-range input takes the nearest edge of the table, so tier -1 reads row 0 and no index
    // can overrun.
    const auto t = static_cast<std::size_t>(std::clamp(tier, 0, Tiers - 1));
    const auto p = static_cast<std::size_t>(std::clamp(placement, 0, Placements - 1));
    return Modifiers()[t][p];
}

int NetworkRewardManager::GetGoldReward(int tier, int placement) {
    const float product = RewardModifier(tier, placement) * BattleRewardValue;
    const float gold = product / GoldValue;
    // For example, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(gold));  // the default rounding: halves to even
}

const std::array<NetworkReward, 3>& NetworkRewardManager::Rewards() {
    return RewardManager::Rewards();  // the same three chest kinds as the economy's book
}

float NetworkRewardManager::Chance(int tier, int placement, int entry) {
    const NetworkReward& reward = Rewards()[static_cast<std::size_t>(std::clamp(entry, 0, 2))];
    // Tier 0, placement 0 gives about 33.2 here.
    const float s = RewardModifier(tier, placement) * 5000.0f;
    // A score below StartWeight goes negative and is lifted to 0.1, so no chest kind is ever ruled
    // out.
    return std::clamp(
        (s - static_cast<float>(reward.StartWeight)) / static_cast<float>(reward.WeightModifier),
        0.1f, 30.0f);
}

std::optional<NetworkReward> NetworkRewardManager::GetSpecialReward(int tier, int placement) {
    for (int i = 0; i < 3; ++i) {
        // Each kind gets its own draw and the first success wins, so order matters: with three
        // chances of 30, the kinds come up about 30, 21 and 14.7 percent of the time.
        if (Chance(tier, placement, i) > engine::Random::Range(0.0f, 100.0f))
            return Rewards()[static_cast<std::size_t>(i)];
    }
    return std::nullopt;
}

}  // namespace Tindrel::Networking
