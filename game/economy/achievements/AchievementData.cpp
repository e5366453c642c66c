/*
 * Answers questions about one achievement by star level. The level operations all go through
 * GetAchievementCondition, which picks the level's data or returns null without levels, and the
 * callers turn that null into an empty result.
 */
#include "game/economy/achievements/AchievementData.h"

#include <algorithm>

#include "engine/i18n/LocalizationManager.h"

namespace Quorvale::Achievements {

std::string AchievementData::Title() const {
    return engine::LocalizationManager::GetTranslation(_title);
}

std::shared_ptr<Quorvale::Achievements::AchievementConditionData>
AchievementData::GetAchievementCondition(int level) const {
    if (_achievementConditionData.empty()) return nullptr;
    // With three levels, the level 3 of a completed record gives index 2, the last one. The empty
    // list has to be ruled out first, as the upper bound would be -1.
    return _achievementConditionData[std::clamp(level, 0, Levels() - 1)];
}

std::string AchievementData::GetDescription(int level) const {
    auto data = GetAchievementCondition(level);
    return data ? data->Description() : std::string();
}

QuestRewardList AchievementData::GetRewards(int level) const {
    auto data = GetAchievementCondition(level);
    return data ? data->Rewards : QuestRewardList();
}

std::shared_ptr<AchievementCondition> AchievementData::GetNewAchievementCondition(int level) const {
    auto data = GetAchievementCondition(level);
    return data ? data->GetNewAchievementCondition() : nullptr;
}

}  // namespace Quorvale::Achievements
