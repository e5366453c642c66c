#include "game/hub/scene/MenuAddonComponents.h"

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
    _hasMusic = false;
    if (AudioManager* audio = AudioManager::UnSafeInstance())
        audio->CrossFadeMusic(audio->CurrentMusic, kFade);
}

void SoundFadeComponent::UpdateAddon(const std::shared_ptr<MenuAddon>& addon) {
    _soundFadeAddon = std::dynamic_pointer_cast<SoundFadeAddon>(addon);
    if (!_soundFadeAddon) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->FadeVolume(_soundFadeAddon->MixerName, _soundFadeAddon->EnableVolume, kFade);
}

void SoundFadeComponent::OnDisable() {
    if (!_soundFadeAddon) return;
    if (AudioManager* audio = AudioManager::UnSafeInstance())
        audio->FadeVolume(_soundFadeAddon->MixerName, _soundFadeAddon->DisableVolume, kFade);
}

}  // namespace Quorvale::Hub
