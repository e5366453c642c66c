#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/foundation/core/ResourceProperty.h"
#include "game/hub/api/MenuTab.h"

namespace Quorvale::Achievements {

// The achievement definitions live in the achievement manager's template, not in content files:
// a reference by path finds the definition whose asset name is the path's last part among the
// live manager's catalogues (permanent first, then daily); none without a live manager.
std::shared_ptr<Quorvale::Achievements::AchievementData> FindAchievementAsset(
    const std::string& path);

}  // namespace Quorvale::Achievements

template <>
struct Quorvale::Utility::ResourceAssetLoader<Quorvale::Achievements::AchievementData> {
    static std::shared_ptr<Quorvale::Achievements::AchievementData> Load(const std::string& path) {
        return Quorvale::Achievements::FindAchievementAsset(path);
    }
};

namespace Quorvale::Achievements {

using ResourceAchievementData =
    Quorvale::Utility::ResourceProperty<Quorvale::Achievements::AchievementData>;

// The achievements a building level lists on its achievement page, in display order.
class AchievementTab : public Quorvale::Hub::MenuTab {
public:
    std::vector<ResourceAchievementData> Achievements;

    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.AchievementTab", Quorvale::Hub::MenuTab,
                             Achievements)
};

// The daily page's tab of a building level (the daily page lists the daily set itself).
class DailyAchievementTab : public AchievementTab {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.DailyAchievementTab", AchievementTab)
};

// Registers both tabs with the content reader (idempotent).
void RegisterAchievementTabs();

}  // namespace Quorvale::Achievements
