/*
 * Builds a clip in code, raising a negative length to 0 so playback can compare its clock with it
 * directly.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds,
                                             float frequencyHz) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->length = lengthSeconds < 0.0f ? 0.0f : lengthSeconds;
    clip->frequency = frequencyHz;
    return clip;
}

}  // namespace engine
