#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/serial/Fields.h"
#include "game/presentation/audio/SoundType.h"

namespace Quorvale::Audio {

// One clip and the volume it plays at.
struct SoundClipSettings {
    float volume = 1.0f;
    std::shared_ptr<engine::AudioClip> AudioClip;

    SALTREIGN_RECORD("Quorvale.Audio.SoundClipSettings", volume, AudioClip)
};

// A named clip; entries that share an id are alternatives.
struct SoundIdSettings : SoundClipSettings {
    std::string id;

    SALTREIGN_RECORD_DERIVED("Quorvale.Audio.SoundIdSettings", SoundClipSettings, id)
};

// The named clips of one channel.
struct SoundTypeList {
    Quorvale::Audio::SoundType SoundType = Quorvale::Audio::SoundType::Music;
    std::vector<SoundIdSettings> AudioSettings;

    SALTREIGN_RECORD("Quorvale.Audio.SoundTypeList", SoundType, AudioSettings)
};

// The named clips of one scene (authored data; nothing reads it while the game runs).
struct SceneAudio {
    std::string SceneName;
    std::vector<SoundIdSettings> AudioSettings;

    SALTREIGN_RECORD("Quorvale.Audio.SceneAudio", SceneName, AudioSettings)
};

}  // namespace Quorvale::Audio
