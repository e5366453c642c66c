#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentRecord.h"
#include "game/economy/api/QuestRewardList.h"

namespace Quorvale::Achievements {

class AchievementCondition;

// The designer's data of one star level of an achievement: its rewards, its objective text and
// the progress record of its kind. Every condition kind derives its own level data from it.
class AchievementConditionData : public engine::ContentRecord {
public:
    QuestRewardList Rewards;  // paid when the level is claimed; may be empty

    // The objective text of the level.
    virtual std::string Description() const = 0;
    // A new, empty progress record of the matching kind.
    virtual std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const = 0;
};

}  // namespace Quorvale::Achievements
