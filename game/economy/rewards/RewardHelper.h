#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Vector3.h"
#include "game/economy/rewards/QuestRewardList.h"

// Hands a list of rewards to the player one after another, then reports the end.
class RewardHelper {
public:
    // Claims each reward in list order, the next one when the previous reports it is done,
    // then calls `onComplete` (at once for an empty list). Empty entries are skipped.
    static void ClaimRewards(const QuestRewardList& rewards, engine::Vector3 origin,
                             std::function<void()> onComplete) {
        auto list = std::make_shared<QuestRewardList>(rewards);
        ClaimFrom(list, 0, origin, std::make_shared<std::function<void()>>(std::move(onComplete)));
    }

private:
    static void ClaimFrom(const std::shared_ptr<QuestRewardList>& list, std::size_t index,
                          engine::Vector3 origin,
                          const std::shared_ptr<std::function<void()>>& onComplete) {
        while (index < list->size() && !(*list)[index]) ++index;
        if (index >= list->size()) {
            if (*onComplete) (*onComplete)();
            return;
        }
        (*list)[index]->ClaimReward(origin, [list, index, origin, onComplete] {
            ClaimFrom(list, index + 1, origin, onComplete);
        });
    }
};
