/*
 * Lets one button open or close either of two menus, by switching the inherited MenuId before
 * handing the click to MenuButton.
 */
#include "game/economy/chests/TreasureMenuButton.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::MiniGames::Treasury {

void TreasureMenuButton::Awake() {
    MenuButton::Awake();
    // Kept because OnForceTouch and OnPointerClick overwrite MenuId; this is the only record of
    // the button's own menu.
    _menuToOpenOnRegularPress = MenuId;
    // Firm presses need the phone's pressure-touch detector, which no screen here has.
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer && UIButton)
        engine::Log::Error("TreasureMenuButton: Missing [iOSForceTouchButton] component !");
}

void TreasureMenuButton::OnPointerClick() {
    if (UI::MenuManager* menus = UI::MenuManager::Instance()) {
        const UI::MenuInfo* current = menus->CurrentMenu();
        // A close button is aimed at the second menu when that is the one now open, so the click
        // concerns the menu on screen.
        if (Type == ButtonType::CloseMenu && current && !_menuToOpenOnForcePress.empty() &&
            current->Id == _menuToOpenOnForcePress)
            MenuId = _menuToOpenOnForcePress;
    }
    MenuButton::OnPointerClick();
}

// Hard and light presses are treated alike. The base click is called directly, as this class's own
// OnPointerClick could replace the MenuId just chosen.
void TreasureMenuButton::OnForceTouch(ForcePress press) {
    MenuId = press == ForcePress::None ? _menuToOpenOnRegularPress : _menuToOpenOnForcePress;
    MenuButton::OnPointerClick();
}

}  // namespace Quorvale::MiniGames::Treasury
