#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
class AudioClip;
}

namespace Quorvale::Quality::UI {

// The graphics settings page: two sliders and the difficulty toggle. Opening the page sets each
// present control before attaching its handler, so showing it changes nothing and plays no
// sound; every change plays the click sound. The texture slider runs the other way from the
// texture level (its maximum is full resolution). Closing the page detaches the handlers and
// stores the graphics settings; the difficulty flag reaches storage with the profile's next
// save.
class QualitySettingsUI : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> AntiAliasingSilder;  // may be absent
    engine::Ref<engine::Slider> TextureQuality;      // may be absent
    std::shared_ptr<engine::AudioClip> ButtonSound;
    engine::Ref<engine::Toggle> DifficulyToggle;  // may be absent

    void OnEnable() override;
    void OnDisable() override;

    void OnAntiAliasingSilderChanged(float value);
    void OnTextureQualityChanged(float value);
    void OnDifficultyModeChange(bool value);

private:
    void PlayClick();
};

}  // namespace Quorvale::Quality::UI
