/*
 * Runs an overlay as a small state machine with four states, two for the overlay frame and two for
 * the current page. Awake copies the assigned screens into plain pointers and adds the states;
 * every page change then goes through SwitchScreen, which hides the old page, points both page
 * states at the new one and shows it.
 */
#include "game/presentation/menus/InfoOverlayMultipleScreens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/presentation/menus/InfoScreenManager.h"

namespace Quorvale::InfoScreens {

void InfoOverlayMultipleScreens::Awake() {
    if (!OverlayScreen) {
        engine::Log::Error(
            "InfoOverlayMultipleScreens: the required field \"OverlayScreen\" is not set");
    }
    if (Screens.empty()) {
        engine::Log::Error("InfoOverlayMultipleScreens: index out of range of \"Screens\"");
    }
    _overlayScreen = OverlayScreen.Get();
    for (const auto& screen : Screens) {
        if (screen) _screens.push_back(screen.Get());
    }
    _hideOverlay.SetScreen(_overlayScreen);
    _showOverlay.SetScreen(_overlayScreen);
    // With no usable page the pointer stays null and both page states are given null.
    _currentScreen = _index < static_cast<int>(_screens.size())
                         ? _screens[static_cast<std::size_t>(_index)]
                         : nullptr;
    _hideState.SetScreen(_currentScreen);
    _showState.SetScreen(_currentScreen);
    // The order must match the constants HideOverlay to ShowScreen (0 to 3), which the other
    // methods pass as state numbers.
    AddState(&_hideOverlay);
    AddState(&_showOverlay);
    AddState(&_hideState);
    AddState(&_showState);
}

void InfoOverlayMultipleScreens::OnEnable() {
    StartCoroutine(RegisterWithManager());
}

engine::Routine InfoOverlayMultipleScreens::RegisterWithManager() {
    co_await engine::WaitForSeconds(0.5f);
    // The instance is read after the wait, so a manager that wakes up during the half second is
    // still found.
    if (InfoScreenManager* manager = InfoScreenManager::Instance()) manager->SetCurrentState(this);
}

void InfoOverlayMultipleScreens::Show() {
    _isShowing = true;
    _index = 0;
    // Each showing restarts at page 0, and the page states hold that page before the overlay
    // appears.
    SwitchScreen();
    SwitchState(ShowOverlay);
    SwitchState(&_showState);
}

void InfoOverlayMultipleScreens::Hide() {
    _isShowing = false;
    SwitchState(&_hideState);
    SwitchState(HideOverlay);
}

void InfoOverlayMultipleScreens::Next() {
    // With three screens the index goes 0, 1, 2 and then stays at 2; the inner max keeps the upper
    // bound at 0 for an empty list.
    _index = std::clamp(_index + 1, 0, std::max(0, static_cast<int>(Screens.size()) - 1));
    SwitchScreen();
}

void InfoOverlayMultipleScreens::Prev() {
    _index = std::clamp(_index - 1, 0, std::max(0, static_cast<int>(Screens.size()) - 1));
    SwitchScreen();
}

void InfoOverlayMultipleScreens::SwitchScreen() {
    // Must come before the states are repointed: _hideState still holds the old page here, and
    // would otherwise hide the new one.
    SwitchState(HideScreen);
    _currentScreen = _index < static_cast<int>(_screens.size())
                         ? _screens[static_cast<std::size_t>(_index)]
                         : nullptr;
    _hideState.SetScreen(_currentScreen);
    _showState.SetScreen(_currentScreen);
    SwitchState(ShowScreen);
}

}  // namespace Quorvale::InfoScreens
