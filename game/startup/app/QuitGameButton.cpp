/*
 * Ties a click on the button to a save followed by quitting. Awake subscribes and keeps a
 * reference, through which OnDestroy clears the listeners if the button still exists.
 */
#include "game/startup/app/QuitGameButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"

void QuitGameButton::Awake() {
    auto* button = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    button_ = engine::Ref<Quorvale::UI::UIButton>(button);
    if (button) button->onClick.AddListener(this, &QuitGameButton::Clicked);
}

void QuitGameButton::OnDestroy() {
    if (auto* button = button_.Get()) button->onClick.RemoveAllListeners();
}

void QuitGameButton::Clicked() {
    // The save comes before Quit so that it is made while the app is still running.
    SecurePlayerPrefs::Save();
    engine::Application::Quit();
}
