#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/Template.h"
#include "game/economy/achievements/AchievementConditionData.h"
#include "game/economy/api/QuestRewardList.h"

namespace Quorvale::Achievements {

// The definition of one achievement: its id, title and one level data per star level, level 0
// first. Operations taking a level clamp it to the levels there are; without levels they
// answer nothing.
class AchievementData : public engine::ContentRecord {
public:
    std::string _title;           // localisation term of the title
    bool CanBeRandomized = true;  // daily catalogue: drawn (true) or in every daily set
    std::string _achievementId;   // saved records are matched by it
    std::vector<std::string> RemoteConfigKey;  // all must read true for it to be active
    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementConditionData>>
        _achievementConditionData;
    engine::Template AchievementUIPrefab;  // its own completion banner; none: the host's default

    // The localised title.
    virtual std::string Title() const;
    ~AchievementData() override = default;

    const std::string& AchievementId() const { return _achievementId; }
    const std::vector<std::shared_ptr<Quorvale::Achievements::AchievementConditionData>>&
    AchievementConditionData() const {
        return _achievementConditionData;
    }
    int Levels() const { return static_cast<int>(_achievementConditionData.size()); }

    std::string GetDescription(int level) const;
    QuestRewardList GetRewards(int level) const;
    std::shared_ptr<Quorvale::Achievements::AchievementConditionData> GetAchievementCondition(
        int level) const;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition(int level) const;
};

}  // namespace Quorvale::Achievements
