#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/presentation/audio/AudioEnums.h"
#include "game/presentation/audio/SoundType.h"

namespace Quorvale::Audio {

// Plays one of its clips on its own audio source (routed to a channel's mixer group) each time
// its object is enabled, at once or after Delay seconds of game time; optionally deactivates the
// object when the clip has played.
class PlaySoundOnEnable : public engine::Behaviour {
public:
    Quorvale::Audio::SoundType SoundType = Quorvale::Audio::SoundType::FX;
    Quorvale::Audio::PlayType PlayType = Quorvale::Audio::PlayType::InOrder;
    float Delay = 0.0f;  // seconds
    bool DisableOnComplete = false;
    MinMax RandomPitch;
    MinMax RandomVolume;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    engine::AudioSource* _audioSource = nullptr;
    int _orderCount = 0;

    virtual void PlaySound();
    virtual void OnComplete();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quorvale::Audio
