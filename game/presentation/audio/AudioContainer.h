#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/presentation/audio/StackFader.h"

namespace Quorvale::Audio {

// Holds one level of the scene's music stack while enabled: pushes its clip when enabled and
// pops the top clip when disabled.
class AudioContainer : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> clip;

protected:
    void OnEnable() override { StackFader::Instance()->PushClip(clip); }
    void OnDisable() override {
        if (StackFader* fader = StackFader::UnSafeInstance(); fader && engine::IsAlive(fader))
            fader->PopClip();
    }
};

}  // namespace Quorvale::Audio
