#pragma once

#include <memory>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/economy/api/QuestReward.h"

namespace Quorvale::Endless {

// The rewards of the endless track: one entry per reward wave (every 5th) of the first cycle
// of 100 waves, then, from the second cycle on, the big rewards (every 20th wave) and the
// others read round-robin from their infinite lists of at least 4 entries each.
class EndlessRewardsData : public engine::ContentRecord {
public:
    std::vector<std::shared_ptr<QuestReward>> Rewards;
    std::vector<std::shared_ptr<QuestReward>> InfiniteNormalRewards;
    std::vector<std::shared_ptr<QuestReward>> InfiniteSpecialRewards;

    // Entry i of its list; none outside it.
    virtual std::shared_ptr<QuestReward> GetReward(int i) const { return At(Rewards, i); }
    virtual void ClaimReward() {}
    virtual std::shared_ptr<QuestReward> GetInfiniteNormalReward(int i) const {
        return At(InfiniteNormalRewards, i);
    }
    virtual std::shared_ptr<QuestReward> GetInfiniteSpecialReward(int i) const {
        return At(InfiniteSpecialRewards, i);
    }

    SALTREIGN_RECORD("Quorvale.Endless.EndlessRewardsData", Rewards, InfiniteNormalRewards,
                     InfiniteSpecialRewards)

private:
    static std::shared_ptr<QuestReward> At(const std::vector<std::shared_ptr<QuestReward>>& list,
                                           int i) {
        if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
        return list[static_cast<std::size_t>(i)];
    }
};

}  // namespace Quorvale::Endless
