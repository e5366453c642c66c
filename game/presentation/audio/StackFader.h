#pragma once

#include <memory>
#include <stack>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/core/Singleton.h"
#include "game/presentation/audio/AudioEnums.h"

namespace Quorvale::Audio {

// A two-channel music fader driven by a stack of clips: the top clip fades in on one channel
// while the other fades out. Each scene has its own (it is not kept across scene loads).
// Fades follow a quadratic curve over one second of game time.
class StackFader : public Singleton<StackFader> {
public:
    bool FadeOut = true;  // not read
    std::vector<engine::Ref<engine::AudioSource>> channels;
    unsigned int currentChannel = 0;                       // takes the next clip
    engine::Coroutine routineA;                            // the running fade-up
    engine::Coroutine routineB;                            // the running fade-down
    std::stack<std::shared_ptr<engine::AudioClip>> clips;  // top = wanted now

    void PushClip(std::shared_ptr<engine::AudioClip> clip);
    void PopClip();
    void CycleNextChannel() { currentChannel = 1 - currentChannel; }
    unsigned int PeekNext() const { return 1 - currentChannel; }

protected:
    void Ini() override;
    bool _dontDestroyOnLoad() const override { return false; }

private:
    void Fade();
    engine::Routine FadeRoutine(FadeDirection direction, engine::Ref<engine::AudioSource> channel);
};

}  // namespace Quorvale::Audio
