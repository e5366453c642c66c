#pragma once

#include "engine/core/Event.h"

namespace Quorvale::GemMine {

// The gems collected from the mine towards the milestone rewards, and the milestone rewards
// claimed. Both are read from the save store ("CollectedGems", "CollectedRewards") on the first
// use of either (and again after the store is read anew), kept in memory, and written back on
// every change. Events are raised
// synchronously by the change; main loop only.
class GemMineCollectedGems {
public:
    static constexpr const char* kGemsKey = "CollectedGems";
    static constexpr const char* kRewardsKey = "CollectedRewards";

    static inline engine::Event<> OnCollectedGemsUpdate;
    static inline engine::Event<> OnCollectedRewardsUpdate;

    static int CollectedGems();
    static void SetCollectedGems(int value);  // never below 0
    static int CollectedRewards();
    static void SetCollectedRewards(int value);

    static void AddCollectedGem(int amount);
    static void SubtractCollectedGem(int amount);
    static void AddCollectedReward(int amount);

    // Gems milestone `index` asks for: max(index, 0) * 35 + 40.
    static int GetRequiredGems(int index);
    static bool CanUnlock(int index) { return CollectedGems() >= GetRequiredGems(index); }
    // The milestone the collected `gemValue` works towards, capped at the fourth's 145.
    static int GetNextRequiredGems(int gemValue);

    // Forgets the values read and the listeners (tests).
    static void ResetForTests();

private:
    static void EnsureLoaded();
};

}  // namespace Quorvale::GemMine
