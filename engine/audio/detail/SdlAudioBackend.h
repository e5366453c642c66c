#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine::detail {

// The SDL2_mixer output with generated tones; nullptr when no sound device opens.
std::unique_ptr<AudioBackend> MakeSdlAudioBackend();

}  // namespace engine::detail
