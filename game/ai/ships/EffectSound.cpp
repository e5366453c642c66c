/*
 * Gives each playback its own random pitch, and returns silently when there is no audio manager or
 * no clip.
 */
#include "game/ai/ships/EffectSound.h"

#include "engine/core/Random.h"
#include "game/presentation/audio/AudioManager.h"

void PlayEffectSound(const std::shared_ptr<engine::AudioClip>& clip) {
    using Quorvale::Audio::AudioManager;
    AudioManager* audio = AudioManager::UnSafeInstance();
    if (!audio || !clip) return;
    audio->PlayOneShot(clip, 1.0f, Quorvale::Audio::SoundType::FX,
                       engine::Random::Range(0.5f, 1.4f));
}
