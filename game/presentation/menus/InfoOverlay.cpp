/*
 * Switches one screen between a hide and a show state, in step with the scene's InfoScreenManager.
 * Awake must hand the screen to both states before a switch, and OnEnable starts the routine that
 * registers with the manager. _isShowing holds the last request.
 */
#include "game/presentation/menus/InfoOverlay.h"

#include "engine/core/Log.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/InfoScreenManager.h"

namespace Quorvale::InfoScreens {

void InfoOverlay::Awake() {
    if (!Screen) engine::Log::Error("InfoOverlay: the required field \"Screen\" is not set");
    _screen = Screen.Get();
    _hide.SetScreen(_screen);
    _show.SetScreen(_screen);
    AddState(&_hide);
    AddState(&_show);
}

void InfoOverlay::OnEnable() {
    StartCoroutine(RegisterWithManager());
}

void InfoOverlay::OnDisable() {
    if (_isShowing) Hide();
}

engine::Routine InfoOverlay::RegisterWithManager() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    InfoScreenManager* manager = InfoScreenManager::Instance();
    if (!manager) co_return;
    manager->SetCurrentState(this);
    // Acting only on a difference avoids a second Show, which would report the analytics screen
    // again.
    if (!manager->IsShowing() && _isShowing) {
        Hide();
    } else if (manager->IsShowing() && !_isShowing) {
        Show();
    }
}

void InfoOverlay::Show() {
    _isShowing = true;
    SwitchState(ShowValue);
    if (!AnalyticsScreenID.empty()) {
        Quorvale::Analytics::AnalyticsManager::CreateScreen(AnalyticsScreenID);
    }
}

void InfoOverlay::Hide() {
    _isShowing = false;
    SwitchState(HideValue);
}

}  // namespace Quorvale::InfoScreens
