#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace content {

// The player's profile and what hangs off it, as global menus (content/prefabs/Global):
//   Global/Profile             the avatar card (picture "ProfileAvatar", name "ProfileName",
//                              level "ProfileLevel"), the sign-in and sign-out buttons
//                              "ProfileSignInButton" / "ProfileSignOutButton", the games
//                              service's screens "AchievementsScreenButton" and
//                              "LeaderboardsScreenButton", the statistics "StatisticsButton"
//                              and the game's pages "FacebookLink", "TwitterLink",
//                              "InstagramLink" (each paying its gold once, the coin "Coin"
//                              shown until then) and "WebsiteLink", the game's version
//                              "BuildVersion"; "ProfileBack" closes it
//   Global/Statistics          the lifetime statistics, one row "UI/GameStatRow" per counter
//                              under "StatsRows"; "StatisticsBack" closes it
//   Global/GamesServiceScreen  the games service's achievements or leaderboards where the
//                              service draws no screen of its own: rows under "ServiceRows",
//                              "ServiceScreenClose"
struct ProfileMenus {
    // The button "ProfileButton" that opens the profile.
    static void PlaceButton(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace content
