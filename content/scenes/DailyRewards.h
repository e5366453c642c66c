#pragma once

#include "engine/core/Transform.h"

namespace Quorvale::UI {
class MenuManager;
class TutorialUI;
}  // namespace Quorvale::UI

namespace content {

// The harbour's daily rewards: the menu "DailyRewards" (the login track's row of day cards, the
// milestone card, the count of days to it and the way back "DailyRewardsClose") in front of
// `canvas`, and its start-up opener. While the harbour's first explanation shows, the opener
// stands down for the run.
struct DailyRewards {
    static constexpr const char* kMenu = "DailyRewards";
    static constexpr const char* kData = "daily/DailyRewardsData";
    static constexpr const char* kCard = "UI/DailyRewards/Card";

    static constexpr const char* kGiftMenu = "ChristmasTree";
    static constexpr const char* kSpecialMenu = "SpecialRewards";

    // The older daily reward: its row of seven day cards (each "OlderDay<n>" with the looks
    // "Locked", "Current" with the button "Collect", and "Unlocked") that closes the menu
    // "OlderDailyRewards" once every reached day is collected, and the opener of that menu.
    static constexpr const char* kOlderCards = "UI/DailyRewards/OlderCards";
    static constexpr const char* kOlderMessage = "UI/DailyRewards/OlderMessage";
    static constexpr const char* kOlderMenu = "OlderDailyRewards";

    static void Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas);
    // The gift tree's menu "ChristmasTree" (opened by "GiftTreeButton" on the `main` menu; its
    // claim "GiftClaim", the video "GiftVideo", the way back "GiftClose") and the one-time gem
    // gift's menu "SpecialRewards" (claim "SpecialRewardsClaim"), which the harbour opens.
    static void PlaceGifts(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                           engine::Transform* main);
};

}  // namespace content
