#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "game/presentation/audio/SoundType.h"

namespace Quorvale::Audio::UI {

// The audio settings screen: one slider per channel. Moving a slider sets the channel's volume
// (the FX slider sets the voices too) and plays the slider's preview clip, at most once per
// AudioClipDelay of game time. Closing the screen saves the volumes.
class AudioSettingsUI : public engine::Behaviour {
public:
    struct AudioSlider {
        Quorvale::Audio::SoundType SoundType = Quorvale::Audio::SoundType::Music;
        engine::Slider* Slider = nullptr;
        std::shared_ptr<engine::AudioClip> AudioClip;  // preview, may be empty
        float AudioClipDelay = 0.1f;                   // seconds
        float time = 0.0f;                             // game time of the last preview
    };

    std::vector<AudioSlider> AudioSliders;

    virtual void OnValueChanged(float value, int index);

protected:
    void OnDisable() override;
    void OnEnable() override;
};

}  // namespace Quorvale::Audio::UI
