/*
 * Ties each slider to a channel of the audio manager in both directions. Enabling fills the
 * sliders with the manager's volumes and subscribes to them; a change then reaches OnValueChanged
 * with the slider's index in AudioSliders. Disabling unsubscribes and asks the manager to save.
 */
#include "game/presentation/audio/AudioSettingsUI.h"

#include "engine/core/Time.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Audio::UI {

void AudioSettingsUI::OnEnable() {
    AudioManager* manager = AudioManager::Instance();
    for (int i = 0; i < static_cast<int>(AudioSliders.size()); ++i) {
        engine::Slider* slider = AudioSliders[i].Slider;
        if (!slider) continue;
        // Set before the listener is added, so filling the slider does not come back through it as
        // a change.
        slider->SetValue(manager->GetVolume(AudioSliders[i].SoundType));
        slider->onValueChanged.AddListener(this,
                                           [this, i](float value) { OnValueChanged(value, i); });
    }
}

void AudioSettingsUI::OnDisable() {
    // Bound again on the next enable.
    for (AudioSlider& entry : AudioSliders)
        if (entry.Slider && engine::IsAlive(entry.Slider))
            entry.Slider->onValueChanged.RemoveListener(this);
    if (AudioManager* manager = AudioManager::UnSafeInstance()) manager->Save();
}

void AudioSettingsUI::OnValueChanged(float /*value*/, int index) {
    if (index < 0 || index >= static_cast<int>(AudioSliders.size())) return;
    AudioSlider& entry = AudioSliders[index];
    AudioManager* manager = AudioManager::Instance();
    const float volume = entry.Slider ? entry.Slider->value() : 0.0f;
    manager->SetVolume(entry.SoundType, volume);
    // Voices have no slider of their own: they follow the effects.
    if (entry.SoundType == SoundType::FX) manager->SetVolume(SoundType::Voice, volume);
    // With a delay of 0.1 and the last preview at 5.0, a change at 5.05 sets the volume but leaves
    // the stamp at 5.0.
    if (entry.AudioClip && engine::Time::time() > entry.time + entry.AudioClipDelay) {
        manager->PlayOneShot(entry.AudioClip, 1.0f, entry.SoundType, 1.0f);
        entry.time = engine::Time::time();
    }
}

}  // namespace Quorvale::Audio::UI
