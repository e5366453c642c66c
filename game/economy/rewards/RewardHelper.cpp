#include "game/economy/rewards/RewardHelper.h"

#include <cstddef>
#include <utility>

namespace {

using Plan = std::vector<RewardHelper::CombinedItem>;

// The action that starts entry `index`: the claim of a reward entry, passing the action of
// the next entry as its completion, or on the last entry the caller's callback. The actions
// hold the plan; none is kept inside it, so the plan goes with the last pending callback.
std::function<void()> Step(const std::shared_ptr<Plan>& plan, std::size_t index,
                           engine::Vector3 uiLocation) {
    return [plan, index, uiLocation] {
        RewardHelper::CombinedItem& entry = (*plan)[index];
        if (index + 1 == plan->size()) {
            if (entry.NextCallBack) entry.NextCallBack();
            return;
        }
        std::function<void()> next = Step(plan, index + 1, uiLocation);
        const std::shared_ptr<QuestReward> reward = entry.reward;
        if (entry.CanCombine) {
            const std::vector<::CombinedItem> items = std::move(entry.Items);
            reward->ClaimReward(items, uiLocation, std::move(next));
        } else {
            reward->ClaimReward(uiLocation, std::move(next));
        }
    };
}

}  // namespace

void RewardHelper::ClaimRewards(const QuestRewardList& questReward, engine::Vector3 uiLocation,
                                std::function<void()> onComplete) {
    auto plan = std::make_shared<Plan>();
    for (const auto& reward : questReward) {
        if (!reward) continue;
        if (reward->CanCombine()) {
            const std::string id = reward->GetCombineId();
            CombinedItem* group = nullptr;
            for (CombinedItem& entry : *plan) {
                if (entry.CanCombine && entry.id == id) group = &entry;
            }
            if (!group) {
                plan->push_back({{}, id, reward, {}, true});
                group = &plan->back();
            }
            group->Items.push_back(reward->GetCombinedItem());
        } else {
            plan->push_back({{}, {}, reward, {}, false});
        }
    }
    if (plan->empty()) {
        if (onComplete) onComplete();
        return;
    }
    plan->push_back({{}, {}, nullptr, std::move(onComplete), false});
    Step(plan, 0, uiLocation)();
}

std::shared_ptr<QuestReward> RewardHelper::FindItemType(const QuestRewardList& questReward,
                                                        const std::type_info& type) {
    for (const auto& reward : questReward) {
        if (reward && typeid(*reward) == type) return reward;
    }
    return nullptr;
}
