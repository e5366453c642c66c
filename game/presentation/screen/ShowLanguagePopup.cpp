/*
 * Opens a menu after a delay, unless a stored preference says this has been done.
 */
#include "game/presentation/screen/ShowLanguagePopup.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::UI {

void ShowLanguagePopup::Start() {
    if (engine::PlayerPrefs::GetInt(AskedLanguageKey, 0) == 0) StartCoroutine(OpenLanguageMenu());
}

engine::Routine ShowLanguagePopup::OpenLanguageMenu() {
    co_await engine::WaitForSeconds(Delay);
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenMenu(MenuName, false, true);
    // Written after the wait, so a run that ends earlier tries again next time.
    engine::PlayerPrefs::SetInt(AskedLanguageKey, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace Quorvale::UI
