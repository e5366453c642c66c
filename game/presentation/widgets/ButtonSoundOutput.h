#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/audio/SoundClipSettings.h"
#include "game/presentation/audio/SoundType.h"

namespace Quorvale::UI {

// Where button sounds go: the audio manager installs its one-shot players here when it is set
// up. Until it does, button sounds are silent. A missing clip plays nothing.
struct ButtonSoundOutput {
    // A clip at a volume and pitch on the UI channel.
    using Player = std::function<void(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                      float pitch)>;
    static inline Player PlayOneShot;
    SALTREIGN_RESET_MEMBER_IN(Services, PlayOneShot, PlayOneShot = nullptr);
    // A clip setting (at its own volume) on a given channel.
    using SettingPlayer =
        std::function<void(const Audio::SoundClipSettings& settings, Audio::SoundType type)>;
    static inline SettingPlayer PlaySetting;
    SALTREIGN_RESET_MEMBER_IN(Services, PlaySetting, PlaySetting = nullptr);

    static void Play(const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip && PlayOneShot) PlayOneShot(clip, 1.0f, 1.0f);
    }
    static void Play(const Audio::SoundClipSettings& settings, Audio::SoundType type) {
        if (settings.AudioClip && PlaySetting) PlaySetting(settings, type);
    }
};

}  // namespace Quorvale::UI
