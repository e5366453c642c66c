#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Audio {

// Plays its clip once through the audio manager when created.
class PlayOnAwake : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Clip;
    SoundType Type = SoundType::FX;
    float Volume = 1.0f;
    float Pitch = 1.0f;

protected:
    void Awake() override { AudioManager::Instance()->PlayOneShot(Clip, Volume, Type, Pitch); }
};

}  // namespace Quorvale::Audio
