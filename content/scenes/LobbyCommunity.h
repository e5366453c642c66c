#pragma once

namespace engine {
class GameObject;
}
namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The lobby's online screens: on the lobby page `main` the ways to the divisions, the
// community and the clans and the league panel; the pages "SeasonReward" (the season reward screen
// the matchmaking screen opens), "LobbyDivisions" (the overview and the badge), "LobbyCommunity"
// (the global chat, the player search and the friend challenges) and "LobbyClans" (the clan, its
// invitations, the clan search and the clan battles); and the treasure room's gateway beside
// the canvas.
void BuildLobbyCommunity(Quorvale::UI::MenuManager& menus, engine::GameObject& canvas,
                         engine::GameObject& main);

// Inside a match, on its canvas: both clans' scores while a clan battle runs ("ClanAScore",
// "ClanBScore", hidden until the first score).
void PlaceClanBattleScores(engine::GameObject& canvas);

// The season reward screen's menu id.
inline constexpr const char* kSeasonRewardMenu = "SeasonReward";

}  // namespace content
