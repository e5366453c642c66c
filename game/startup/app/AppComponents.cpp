/*
 * Implements small, independent scene components that act from engine hooks or button clicks and
 * share no state with each other.
 */
#include "game/startup/app/AppComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"

void QuitGameButton::Awake() {
    auto* button = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    // Kept as a handle so OnDestroy can tell whether the button still exists; without a button
    // component the handle is empty and nothing is bound.
    button_ = engine::Ref<Quorvale::UI::UIButton>(button);
    if (button) button->onClick.AddListener(this, &QuitGameButton::Clicked);
}

void QuitGameButton::OnDestroy() {
    // Clears every listener on the button, including those added by others.
    if (auto* button = button_.Get()) button->onClick.RemoveAllListeners();
}

void QuitGameButton::Clicked() {
    // Saving comes first, since nothing after Quit can be relied on to run.
    SecurePlayerPrefs::Save();
    engine::Application::Quit();
}

void Reload::ReloadCurrentScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void ProgressBar::Start() {
    screen_ = gameObject()->GetComponent<Quorvale::LoadingScreen::LoadingScreen>();
    screenRef_ = engine::Ref<engine::Behaviour>(screen_);
}

void ProgressBar::Update() {
    // screen_ is a plain pointer, so the handle is tested before it is used. A missing or
    // destroyed loading screen reads as 0 and shows "0%".
    const float progress = screenRef_.Get() ? screen_->Progress() : 0.0f;
    if (auto* bar = Bar.Get()) bar->SetFillAmount(progress);
    if (auto* text = Text.Get()) text->SetText(PercentText(progress));
}

std::string ProgressBar::PercentText(float progress) {
    return std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

void BuildVersionUI::Start() {
    if (auto* text = VersionText.Get()) text->SetText("Version: " + engine::Application::version());
}

void FrameRateManager::Awake() {
    engine::Application::SetTargetFrameRate(60);
}

void KeepSceneObjectActiveForPlatform::OnEnable() {
    // Checked each time the object is enabled, so on another platform switching it on again turns
    // it straight off.
    if (engine::Application::platform() != _platformForWhichToKeepActive) {
        gameObject()->SetActive(false);
    }
}

void Proxies::Awake() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>())
        engine::Object::DestroyImmediate(renderer);
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>())
        engine::Object::DestroyImmediate(filter);
    // The component removes itself last and through Destroy, not DestroyImmediate, because its own
    // Awake is still running.
    engine::Object::Destroy(this);
}
