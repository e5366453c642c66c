/*
 * Unlocks a skin group by adding its type to the saved list; both claim forms store first and then
 * complete in the same call, so the callback already finds the group saved.
 */
#include "game/economy/rewards/SkinReward.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "game/economy/rewards/RewardClaims.h"

std::string SkinReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

std::string SkinReward::Amount() const {
    return engine::LocalizationManager::GetTranslation("Endless/Skin") + ":";
}

void SkinReward::Unlock() const {
    std::vector<SkinType> groups = RewardClaims::ReadUnlocks<SkinType>(kSaveKey);
    // Claiming a listed group again leaves without a write, which keeps the list free of
    // duplicates.
    if (std::find(groups.begin(), groups.end(), Type) != groups.end()) return;
    groups.push_back(Type);
    RewardClaims::StoreUnlocks(kSaveKey, groups);
}

void SkinReward::ClaimReward(engine::Vector3, std::function<void()> onComplete) {
    Unlock();
    if (onComplete) onComplete();
}

void SkinReward::ClaimReward(engine::Vector3, int, const std::string&,
                             std::function<void()> onComplete) {
    Unlock();
    if (onComplete) onComplete();
}
