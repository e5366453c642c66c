#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"

namespace test_support {

// Puts the shared random into a state from which the economy's own chest roll at `level`
// drops a chest on its next draws; false when no seed of the first thousand does.
inline bool RandomDropsAChest(int level) {
    for (int seed = 1; seed <= 1000; ++seed) {
        engine::Random::InitState(seed);
        const engine::Random::State state = engine::Random::state();
        std::optional<NetworkReward> reward;
        if (RewardManager::GetChestReward(level, reward) && reward) {
            engine::Random::SetState(state);
            return true;
        }
    }
    return false;
}

}  // namespace test_support
