#pragma once

namespace engine {
class GameObject;
}
namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The lobby's loadout: on the lobby page `main` the profile panel and the way to the shipyard;
// the pages "LobbyShipyard" (the carousel with the preview under `root`), "LobbySkills" with its
// window "SkillSelect", "LobbyFlags" and "LobbySails".
void BuildLobbyLoadout(Quorvale::UI::MenuManager& menus, engine::GameObject& canvas,
                       engine::GameObject& main, engine::GameObject& root);

}  // namespace content
