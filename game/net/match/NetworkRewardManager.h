#pragma once

#include <array>
#include <optional>

#include "game/economy/core/NetworkReward.h"

namespace Tindrel::Networking {

// The formula book of a finished match's rewards: the gold of a result and the roll for a
// special chest, both from the tier of the player's rating before the match (0 to 12) and the
// placement the server reported (0 to 5). Values outside those bounds are clamped to them.
class NetworkRewardManager {
public:
    static constexpr int Tiers = 13, Placements = 6;
    static constexpr float BattleRewardValue = 5.0f;
    static constexpr float GoldValue = 0.0001f;

    // The reward modifier of a tier and placement (clamped into the table).
    static float RewardModifier(int tier, int placement);
    // modifier * BattleRewardValue / GoldValue in single precision, rounded half to even.
    static int GetGoldReward(int tier, int placement);
    // The chance in percent that the roll gives chest kind `entry` (0 Legendary, 1 Rare,
    // 2 Normal) when it gets to that kind: clamp((m * 5000 - start) / modifier, 0.1, 30).
    static float Chance(int tier, int placement, int entry);
    // Tries Legendary, Rare and Normal in turn, each against its own draw of the game's random
    // generator; the first that wins is the reward. None when all three fail.
    static std::optional<NetworkReward> GetSpecialReward(int tier, int placement);
    static const std::array<NetworkReward, 3>& Rewards();
};

}  // namespace Tindrel::Networking
