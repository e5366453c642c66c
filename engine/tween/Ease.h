#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/RecordFields.h"

namespace engine {
class AnimationCurve;
}

namespace engine::tween {

// Easing kinds. `Unset` means "the library's default ease" (OutQuad, see Tweens).
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Driven by an AnimationCurve (SetEase(curve)).
    Custom,
};

}  // namespace engine::tween

// Names as content and editors give them ("OutQuad", "InOutBack", ...).
SALTREIGN_ENUM(engine::tween::Ease, "Ease", {Unset, "Unset"}, {Linear, "Linear"},
               {InSine, "InSine"}, {OutSine, "OutSine"}, {InOutSine, "InOutSine"},
               {InQuad, "InQuad"}, {OutQuad, "OutQuad"}, {InOutQuad, "InOutQuad"},
               {InCubic, "InCubic"}, {OutCubic, "OutCubic"}, {InOutCubic, "InOutCubic"},
               {InQuart, "InQuart"}, {OutQuart, "OutQuart"}, {InOutQuart, "InOutQuart"},
               {InQuint, "InQuint"}, {OutQuint, "OutQuint"}, {InOutQuint, "InOutQuint"},
               {InExpo, "InExpo"}, {OutExpo, "OutExpo"}, {InOutExpo, "InOutExpo"},
               {InCirc, "InCirc"}, {OutCirc, "OutCirc"}, {InOutCirc, "InOutCirc"},
               {InElastic, "InElastic"}, {OutElastic, "OutElastic"}, {InOutElastic, "InOutElastic"},
               {InBack, "InBack"}, {OutBack, "OutBack"}, {InOutBack, "InOutBack"},
               {InBounce, "InBounce"}, {OutBounce, "OutBounce"}, {InOutBounce, "InOutBounce"},
               {Custom, "Custom"})

namespace engine::tween {

// The ease functions (the standard Penner equations). `time` runs from 0 to `duration`; the
// answer is the eased fraction, 0 at the start and 1 at the end (overshooting for back and
// elastic). `overshootOrAmplitude` is the back overshoot (1.70158 by default) or the elastic
// amplitude (the same 1.70158 by default; values below 1 count as 1); `period` is the
// elastic period (0 means the default: 0.3 of the duration, 0.45 for in-out). A zero duration
// answers 1.
struct EaseFunctions {
    static constexpr float kDefaultOvershoot = 1.70158f;
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    // A curve ease: the curve's value at time/duration (its keys are expected on 0..1).
    static float Evaluate(const AnimationCurve& curve, float time, float duration);
};

}  // namespace engine::tween
