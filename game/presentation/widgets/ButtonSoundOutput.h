#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Quorvale::UI {

// Where button sounds go: the audio manager installs its one-shot player on the UI channel
// here. Until it does, button sounds are silent. A missing clip plays nothing.
struct ButtonSoundOutput {
    using Player = std::function<void(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                      float pitch)>;
    static inline Player PlayOneShot;

    static void Play(const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip && PlayOneShot) PlayOneShot(clip, 1.0f, 1.0f);
    }
};

}  // namespace Quorvale::UI
