/*
 * Prepares an audio source in Awake, then picks and plays a clip on each enable. OnEnable reaches
 * PlaySound directly or through a delayed call; PlaySound chooses the index, applies random pitch
 * and volume if enabled, and may schedule OnComplete. _orderCount outlives a disable, so in-order
 * play carries on where it left off.
 */
#include "game/presentation/audio/PlaySoundOnEnable.h"

#include <algorithm>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Audio {

void PlaySoundOnEnable::Awake() {
    _audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    _audioSource->SetOutputAudioMixerGroup(AudioManager::Instance()->GetAudioMixerGroup(SoundType));
}

void PlaySoundOnEnable::OnEnable() {
    if (Delay == 0.0f)
        PlaySound();
    else
        engine::DelayedCalls::CallAfter(
            Delay, [this] { PlaySound(); }, this);
}

void PlaySoundOnEnable::PlaySound() {
    if (AudioClips.empty() || !_audioSource) return;
    const int count = static_cast<int>(AudioClips.size());
    int index = 0;
    if (PlayType == PlayType::Random) {
        // Rounds halves to even, so the ends of the list come up less often.
        index = std::min(engine::Mathf::RoundToInt(engine::Random::value() * count), count - 1);
    } else {
        // Three clips give 0, 1, 2, 0; the first modulo also keeps the index in range if the list
        // has become shorter.
        index = _orderCount % count;
        _orderCount = (index + 1) % count;
    }
    if (RandomPitch.Enable)
        _audioSource->SetPitch(engine::Random::Range(RandomPitch.Min, RandomPitch.Max));
    if (RandomVolume.Enable)
        _audioSource->SetVolume(engine::Random::Range(RandomVolume.Min, RandomVolume.Max));
    const auto& clip = AudioClips[index];
    _audioSource->PlayOneShot(clip);
    // A null clip counts as zero seconds, so the switch-off is still scheduled.
    if (DisableOnComplete)
        engine::DelayedCalls::CallAfter(
            clip ? clip->length : 0.0f, [this] { OnComplete(); }, this);
}

void PlaySoundOnEnable::OnComplete() {
    gameObject()->SetActive(false);
}

}  // namespace Quorvale::Audio
