/*
 * Binds the pop-up's button to an action supplied by the caller, then shows the pop-up.
 */
#include "game/startup/QuorvPopupPermissionRequest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

bool QuorvPopupPermissionRequest::ShowPopup(std::function<void()> action) {
    Init(std::move(action));
    Open(true);
    return true;
}

void QuorvPopupPermissionRequest::Init(std::function<void()> action) {
    engine::Button* button = ProceedButton.Get();
    if (!button) {
        engine::Log::Error("No proceed button found!");
        return;
    }
    // Clearing first keeps one action per button when Init runs again. It also drops listeners
    // that other code added.
    button->onClick.RemoveAllListeners();
    engine::Ref<QuorvPopupPermissionRequest> self(this);
    button->onClick.AddListener([self, action] {
        engine::Log::Info("Popup Permision Button is pressed!");
        // An empty action skips the scene change as well, so the button then just closes the
        // pop-up.
        if (action) {
            action();
            engine::Log::Info("Load Scene: Initialization");
            engine::SceneManager::LoadScene("Initialization");
        }
        // The action or the scene load may have destroyed the pop-up, so it is reached through the
        // handle.
        if (auto* me = self.Get()) me->Open(false);
    });
}

void QuorvPopupPermissionRequest::Open(bool active) {
    gameObject()->SetActive(active);
}
