/*
 * Keeps one live manager in a static pointer and turns the info button into state switches:
 * showing enters the stored overlay, hiding switches to a null state.
 */
#include "game/presentation/menus/InfoScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Quorvale::InfoScreens {

void InfoScreenManager::Awake() {
    if (_instance && engine::IsAlive(_instance) && _instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void InfoScreenManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the surviving manager.
    if (_instance == this) _instance = nullptr;
}

void InfoScreenManager::Show() {
    _isShowing = true;
    SwitchState(GetCurrentState());
}

void InfoScreenManager::Hide() {
    _isShowing = false;
    SwitchState(static_cast<Quorvale::States::Api::IState*>(nullptr));
}

void InfoScreenManager::Toggle() {
    if (_isShowing) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace Quorvale::InfoScreens
