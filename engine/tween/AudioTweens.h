#pragma once

#include <memory>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace engine::tween {

// An audio source's volume or pitch, tied to the source.
Tween Fade(AudioSource* source, float endVolume, float duration);
Tween Pitch(AudioSource* source, float end, float duration);
// An exposed mixer parameter (dB) from its current value. The tween keeps the mixer alive;
// a parameter that is not exposed logs once and the tween does nothing.
Tween MixerFloat(const std::shared_ptr<AudioMixer>& mixer, std::string_view parameter, float endDb,
                 float duration);

}  // namespace engine::tween
