/*
 * Pages through screen objects by hiding the one at `index`, moving `index` and showing the new
 * one; Activate acts on whatever `index` holds, so that order matters.
 */
#include "game/presentation/menus/WhatsNewMenu.h"

#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::UI {

void WhatsNewMenu::OnEnable() {
    index = 0;
    // Hides every page first, since a page from an earlier opening may still be active.
    for (const auto& screen : Screens) {
        if (screen) screen->SetActive(false);
    }
    Activate(true);
    SecurePlayerPrefs::SetInt(NewUpdatesAmountKey, static_cast<int>(Screens.size()));
}

void WhatsNewMenu::Activate(bool active) const {
    if (index < 0 || index >= static_cast<int>(Screens.size())) return;
    if (engine::GameObject* screen = Screens[static_cast<std::size_t>(index)].Get()) {
        screen->SetActive(active);
    }
}

void WhatsNewMenu::Next() {
    if (Screens.empty()) return;
    Activate(false);
    // With 3 pages, index 2 goes to 0.
    index = index + 1 >= static_cast<int>(Screens.size()) ? 0 : index + 1;
    Activate(true);
}

void WhatsNewMenu::Previous() {
    if (Screens.empty()) return;
    Activate(false);
    index = index - 1 < 0 ? static_cast<int>(Screens.size()) - 1 : index - 1;
    Activate(true);
}

}  // namespace Quorvale::UI
