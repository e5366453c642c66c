/*
 * Times the completion of reward claims and passes treasure to the treasure room: ClaimCombined
 * flattens its groups into one list for ShowInTreasureRoom, which ends in CompleteLater.
 */
#include "game/economy/rewards/RewardClaims.h"

#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"

namespace RewardClaims {

void CompleteLater(float seconds, std::function<void()> onComplete) {
    if (!onComplete) return;
    engine::tween::Tweens::DelayedCall(seconds, std::move(onComplete), true);
}

void ShowInTreasureRoom(std::vector<TreasureReward> rewards, std::function<void()> onComplete) {
    // Also reached from ClaimCombined when the groups hold no items.
    if (rewards.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The display items go with the room's copy of the list, released once it has played.
    TreasureSceneLoaderUI::OpenTreasure(rewards, [onComplete = std::move(onComplete)]() mutable {
        // The move needs the mutable lambda and gives the callback away, so this closure is good
        // for one call.
        CompleteLater(0.5f, std::move(onComplete));
    });
}

void ClaimCombined(const std::vector<CombinedItem>& combineItems,
                   std::function<void()> onComplete) {
    std::vector<TreasureReward> all;
    for (const CombinedItem& item : combineItems) all.insert(all.end(), item.begin(), item.end());
    ShowInTreasureRoom(std::move(all), std::move(onComplete));
}

}  // namespace RewardClaims
