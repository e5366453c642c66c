#pragma once

#include <memory>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Audio {

// On an animator state: plays one of its clips through the audio manager when the state is
// entered.
class PlayAudioAnimation : public engine::StateMachineBehaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    SoundType Type = SoundType::FX;
    float Volume = 1.0f;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        AudioManager::Instance()->PlayRandomOneShot(Clips, Volume, Type);
    }
};

}  // namespace Quorvale::Audio
