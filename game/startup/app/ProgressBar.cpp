/*
 * Copies the progress of the loading screen on the same object to the bar and the text in each
 * Update. Start looks the screen up first; when there is none, or once it is gone, the progress
 * reads as 0.
 */
#include "game/startup/app/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "game/presentation/loading/LoadingScreen.h"

void ProgressBar::Start() {
    screen_ = gameObject()->GetComponent<Quorvale::LoadingScreen::LoadingScreen>();
    screenRef_ = engine::Ref<engine::Behaviour>(screen_);
}

void ProgressBar::Update() {
    // The raw pointer is used only while the reference still resolves, as the screen can be
    // destroyed before this component.
    const float progress = screenRef_.Get() ? screen_->Progress() : 0.0f;
    if (auto* bar = Bar.Get()) bar->SetFillAmount(progress);
    if (auto* text = Text.Get()) text->SetText(PercentText(progress));
}

std::string ProgressBar::PercentText(float progress) {
    return std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}
