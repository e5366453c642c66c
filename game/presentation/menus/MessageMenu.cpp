/*
 * Ties the buttons of a message window to callbacks by position: entry i of Buttons answers with
 * entry i of _buttonsOnClick.
 */
#include "game/presentation/menus/MessageMenu.h"

#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::UI {

void MessageMenu::Awake() {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const auto& button : Buttons[i].Buttons) {
            // The listener holds the index, not the callback, so Initialize can replace the
            // callbacks for each showing without rewiring the buttons.
            if (UIButton* b = button.Get())
                b->onClick.AddListener(this, [this, index] { ButtonClick(index); });
        }
    }
}

void MessageMenu::SetButtonText(const std::string& text, int index) {
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    for (const auto& button : Buttons[static_cast<std::size_t>(index)].Buttons) {
        if (UIButton* b = button.Get()) b->SetText(text);
    }
}

void MessageMenu::ButtonClick(int index) {
    // Taken before closing: closing forgets the callbacks of this showing.
    std::function<void()> callback;
    // The callback list may be shorter than Buttons: with one callback, a click on choice 2 just
    // closes the window.
    if (index >= 0 && index < static_cast<int>(_buttonsOnClick.size()))
        callback = _buttonsOnClick[static_cast<std::size_t>(index)];
    if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(MenuId);
    if (callback) callback();
}

}  // namespace Quorvale::UI
