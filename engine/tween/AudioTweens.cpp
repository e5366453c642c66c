/*
 * Builds tweens that read and write one audio value through a getter and setter pair. The source
 * tweens capture a raw pointer and hand it to BoundTo as the bound object, while the mixer tween
 * goes through Tweens::To and shares ownership of the mixer.
 */
#include "engine/tween/AudioTweens.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/tween/detail/BoundTween.h"

namespace engine::tween {

Tween Fade(AudioSource* s, float endVolume, float duration) {
    return detail::BoundTo<float>(
        s, "audio source", [s] { return s->volume(); }, [s](float v) { s->SetVolume(v); },
        endVolume, duration);
}

Tween Pitch(AudioSource* s, float end, float duration) {
    return detail::BoundTo<float>(
        s, "audio source", [s] { return s->pitch(); }, [s](float v) { s->SetPitch(v); }, end,
        duration);
}

Tween MixerFloat(const std::shared_ptr<AudioMixer>& mixer, std::string_view parameter, float endDb,
                 float duration) {
    // A null mixer gives an empty handle before any lambda can capture it.
    if (!mixer) {
        Log::Warning("Tween: no audio mixer to tween");
        return {};
    }
    // The lambdas run after this call returns, so they need an owned copy of the name, not the
    // caller's view.
    std::string name(parameter);
    float start = 0.0f;
    if (!mixer->GetFloat(name, start)) {
        Log::Warning("Tween: the audio mixer has no exposed parameter \"" + name + "\"");
    }
    return Tweens::To<float>(
               [mixer, name] {
                   float v = 0.0f;
                   mixer->GetFloat(name, v);
                   return v;
               },
               [mixer, name](float v) { mixer->SetFloat(name, v); }, endDb, duration)
        .SetId(mixer.get());
}

}  // namespace engine::tween
