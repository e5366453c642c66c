#pragma once

namespace engine {
class GameObject;
}

namespace content::ui {

// The achievement pages of a building menu (content/prefabs/UI/AchievementPages.cpp), built on
// a page box of 1100 x 520:
//   the achievement page (AchievementUI): its cards "UI/AchievementCard" in the list
//   "AchievementList" (cards "AchievementCard0".. by card index, each with its claim button
//   "AchievementCard0Claim"..),
//   the daily page (DailyAchievementsUI): the time text "DailyTime", the normal cards in
//   "DailyList" and the large ones ("UI/AchievementCardLarge", the daily checklist) in
//   "DailyBigList".
// The completion banner "UI/AchievementBanner" and the banner host sit in the achievement
// manager's template.
void BuildAchievementPage(engine::GameObject& page);
void BuildDailyAchievementPage(engine::GameObject& page);

}  // namespace content::ui
