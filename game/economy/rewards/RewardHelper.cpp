/*
 * Turns a reward list into a plan of entries and claims them one after another in a single call.
 * Rewards that can combine are gathered under their combine id, the others get an entry each, and
 * a shared counter joins the completions into one callback.
 */
#include "game/economy/rewards/RewardHelper.h"

#include <cstddef>
#include <utility>

#include "game/profile/account/Account.h"

void RewardHelper::ClaimRewards(const QuestRewardList& questReward, engine::Vector3 uiLocation,
                                std::function<void()> onComplete) {
    // Everything is paid in this call, so that a caller's record of the claim made with it
    // reaches the save file in the same write.
    Account::ClaimWrite write;
    std::vector<CombinedItem> plan;
    for (const auto& reward : questReward) {
        if (!reward) continue;
        if (reward->CanCombine()) {
            const std::string id = reward->GetCombineId();
            CombinedItem* group = nullptr;
            for (CombinedItem& entry : plan) {
                if (entry.CanCombine && entry.id == id) group = &entry;
            }
            if (!group) {
                plan.push_back({{}, id, reward, {}, true});
                // The pointer is used before the next push_back, which may move the entries. For a
                // chest, gold and a chest with the first one's id, the plan has two entries: both
                // chests, then gold.
                group = &plan.back();
            }
            group->Items.push_back(reward->GetCombinedItem());
        } else {
            plan.push_back({{}, {}, reward, {}, false});
        }
    }
    if (plan.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The caller's callback follows the last of the entries' completions.
    struct Pending {
        std::size_t left;
        std::function<void()> onComplete;
    };
    // The count is set in full before the first claim, because some kinds complete inside
    // ClaimReward. Counting up while claiming could reach zero early and run the callback before
    // the rest are claimed.
    auto pending = std::make_shared<Pending>(Pending{plan.size(), std::move(onComplete)});
    for (CombinedItem& entry : plan) {
        std::function<void()> done = [pending] {
            if (--pending->left == 0 && pending->onComplete) pending->onComplete();
        };
        if (entry.CanCombine)
            entry.reward->ClaimReward(entry.Items, uiLocation, std::move(done));
        else
            entry.reward->ClaimReward(uiLocation, std::move(done));
    }
}

std::shared_ptr<QuestReward> RewardHelper::FindItemType(const QuestRewardList& questReward,
                                                        const std::type_info& type) {
    for (const auto& reward : questReward) {
        if (reward && typeid(*reward) == type) return reward;
    }
    return nullptr;
}
