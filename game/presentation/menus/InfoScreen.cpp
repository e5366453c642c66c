/*
 * Records the new showing state first, then switches the page's object on or off to match.
 */
#include "game/presentation/menus/InfoScreen.h"

#include "engine/core/GameObject.h"

namespace Quorvale::InfoScreens {

void InfoScreen::Show() {
    _isShowing = true;
    gameObject()->SetActive(true);
}

void InfoScreen::Hide() {
    _isShowing = false;
    gameObject()->SetActive(false);
}

}  // namespace Quorvale::InfoScreens
