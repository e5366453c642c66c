/*
 * Resolves achievement references by asset name among the live manager's definitions, and
 * registers the tab types that hold such references.
 */
#include "game/economy/achievements/AchievementTab.h"

#include "engine/core/Resources.h"
#include "game/economy/achievements/AchievementManager.h"

namespace Quorvale::Achievements {

std::shared_ptr<Quorvale::Achievements::AchievementData> FindAchievementAsset(
    const std::string& path) {
    // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is the
    // name; "A/B/Gold" gives "Gold".
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (AchievementManager* manager = AchievementManager::UnSafeInstance()) {
        for (const auto* list : {&manager->AchievementsData, &manager->DailyAchievementData}) {
            for (const auto& definition : *list)
                if (definition && definition->name() == name) return definition;
        }
    }
    return nullptr;
}

void RegisterAchievementTabs() {
    engine::Resources::RegisterType<AchievementTab>();
    engine::Resources::RegisterType<DailyAchievementTab>();
}

}  // namespace Quorvale::Achievements
