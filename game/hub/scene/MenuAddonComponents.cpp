/*
 * Applies a building menu's audio add-ons and undoes them when the menu is disabled. Each
 * component picks out its own kind of add-on by a dynamic cast and remembers that it acted, so
 * OnDisable reverses only what was really applied.
 */
#include "game/hub/scene/MenuAddonComponents.h"

#include <algorithm>

#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Hub {

using Quorvale::Audio::AudioManager;

void MusicAddonComponent::UpdateAddon(const std::shared_ptr<MenuAddon>& addon) {
    auto music = std::dynamic_pointer_cast<MusicAddon>(addon);
    if (!music) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->CrossFadeMusic(music->Music, kFade);
    _hasMusic = true;
}

void MusicAddonComponent::OnDisable() {
    if (!_hasMusic) return;
    // Clearing the flag first means a second disable without a new add-on starts no further fade.
    _hasMusic = false;
    if (AudioManager* audio = AudioManager::UnSafeInstance())
        audio->CrossFadeMusic(audio->CurrentMusic, kFade);
}

float SoundFadeComponent::Target(const std::string& name, float level) {
    AudioManager* audio = AudioManager::UnSafeInstance();
    if (!audio) return level;
    for (const AudioManager::AudioVolume& volume : audio->AudioVolumes) {
        if (volume.Name != name) continue;
        const float player = AudioManager::VolumeToDecibels(std::clamp(volume.Volume, 0.0f, 1.0f));
        // The add-on can only lower the channel: with the player at -6 dB, a level of -20 gives
        // -26, while +5 counts as 0 and gives -6. The sum stops at -80 dB, so -70 and -20 give
        // -80.
        return std::max(-80.0f, player + std::min(level, 0.0f));
    }
    return level;
}

void SoundFadeComponent::UpdateAddon(const std::shared_ptr<MenuAddon>& addon) {
    _soundFadeAddon = std::dynamic_pointer_cast<SoundFadeAddon>(addon);
    if (!_soundFadeAddon) return;
    const SoundFadeAddon& fade = *_soundFadeAddon;
    if (AudioManager* audio = AudioManager::Instance())
        audio->FadeVolume(fade.MixerName, Target(fade.MixerName, fade.EnableVolume), kFade);
}

void SoundFadeComponent::OnDisable() {
    if (!_soundFadeAddon) return;
    // The add-on moves into a local, which empties the member but keeps the names and levels alive
    // for the closing fade.
    const std::shared_ptr<SoundFadeAddon> fade = std::move(_soundFadeAddon);
    _soundFadeAddon = nullptr;
    if (AudioManager* audio = AudioManager::UnSafeInstance())
        audio->FadeVolume(fade->MixerName, Target(fade->MixerName, fade->DisableVolume), kFade);
}

}  // namespace Quorvale::Hub
