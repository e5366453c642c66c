/*
 * Connects the settings page's controls to the graphics record and the profile. OnEnable copies
 * the current values into the controls and then listens; the change handlers write each new value
 * back and play the click. OnDisable stops listening and saves the graphics record, which until
 * then has changed in memory only.
 */
#include "game/foundation/quality/QualitySettingsUI.h"

#include <cmath>
#include <cstdlib>

#include "game/foundation/quality/QualityManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/api/IProfile.h"

namespace Quorvale::Quality::UI {

namespace {

// Nearest whole number, halves to even.
int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void QualitySettingsUI::OnEnable() {
    if (engine::Slider* slider = AntiAliasingSilder) {
        slider->SetValue(static_cast<float>(QualityManager::AntiAliasing()));
        slider->onValueChanged.AddListener(this, &QualitySettingsUI::OnAntiAliasingSilderChanged);
    }
    if (engine::Slider* slider = TextureQuality) {
        int level = QualityManager::TextureQuality();
        // Mirrors the level around the slider's maximum: with a maximum of 2, level 0 puts the
        // slider at 2 and level 2 puts it at 0.
        slider->SetValue(static_cast<float>(std::abs(level - Round(slider->maxValue()))));
        slider->onValueChanged.AddListener(this, &QualitySettingsUI::OnTextureQualityChanged);
    }
    if (engine::Toggle* toggle = DifficulyToggle) {
        toggle->SetIsOn(providers::Provider<IProfile>::Get().HardMode());
        toggle->onValueChanged.AddListener(this, &QualitySettingsUI::OnDifficultyModeChange);
    }
}

void QualitySettingsUI::OnDisable() {
    if (engine::Slider* slider = AntiAliasingSilder) {
        slider->onValueChanged.RemoveListener(this,
                                              &QualitySettingsUI::OnAntiAliasingSilderChanged);
    }
    if (engine::Slider* slider = TextureQuality) {
        slider->onValueChanged.RemoveListener(this, &QualitySettingsUI::OnTextureQualityChanged);
    }
    if (engine::Toggle* toggle = DifficulyToggle) {
        toggle->onValueChanged.RemoveListener(this, &QualitySettingsUI::OnDifficultyModeChange);
    }
    QualityManager::Save();
}

void QualitySettingsUI::OnAntiAliasingSilderChanged(float value) {
    QualityManager::SetAntiAliasing(Round(value));
    PlayClick();
}

void QualitySettingsUI::OnTextureQualityChanged(float value) {
    // Applies the same mirror in reverse, so with a maximum of 2 a slider value of 2 gives level
    // 0. Without a slider the maximum counts as 0, and a value of 1 gives level 1.
    int max = TextureQuality ? Round(TextureQuality->maxValue()) : 0;
    QualityManager::SetTextureQuality(std::abs(Round(value) - max));
    PlayClick();
}

void QualitySettingsUI::OnDifficultyModeChange(bool value) {
    providers::Provider<IProfile>::Get().SetHardMode(value);
    PlayClick();
}

void QualitySettingsUI::PlayClick() {
    providers::Provider<IScreens>::Get().PlayInterfaceSound(ButtonSound);
}

}  // namespace Quorvale::Quality::UI
