/*
 * Turns elapsed time into an eased fraction, either by a formula chosen from the Ease kind or by
 * sampling an AnimationCurve. Nothing here keeps state, so equal arguments give equal results.
 * Most formulas first normalise time by the duration; the in-out kinds divide by half the duration
 * instead, so their first half covers 0..1 and their second half 1..2. The bounce and elastic
 * kinds share the helpers in the unnamed namespace.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <utility>

#include "engine/core/AnimationCurve.h"

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal curvature, one for each landing; the subtracted time centres a parabola
// on its low point and the constant lifts it so the pieces meet. At half time, 0.5 falls in the
// second piece: 0.5 - 1.5/2.75 is about -0.045, which gives 0.0156 + 0.75 = 0.7656.
float BounceOut(float time, float duration) {
    if ((time /= duration) < (1.0f / 2.75f)) return 7.5625f * time * time;
    if (time < (2.0f / 2.75f)) {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    if (time < (2.5f / 2.75f)) {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

// The out bounce played backwards in time and flipped, so the small bounces come first.
float BounceIn(float time, float duration) {
    return 1.0f - BounceOut(duration - time, duration);
}

// The phase shift of the elastic eases; the amplitude is raised to 1 when below it.
float ElasticShift(float& amplitude, float period) {
    // asin accepts nothing above 1, so the amplitude must be at least 1 before it is inverted. It
    // is a reference because the caller multiplies by the raised value afterwards. At amplitude 1
    // the general formula also gives a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // This shift makes the sine equal 1/amplitude in size where the wave begins, so the product is
    // exactly 1 and the elastic out curve starts at 0. For amplitude 1.70158 it is about a tenth
    // of the period.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float d, float s, float period) {
    // Guards the divisions by d below; a negative duration counts as finished too.
    if (d <= 0.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad:
            t /= d;
            return -t * (t - 2.0f);
        // Custom has no curve to consult in this overload, so it runs linearly.
        case Ease::Custom:
        case Ease::Linear:
            return t / d;
        case Ease::InSine:
            return -std::cos(t / d * kHalfPi) + 1.0f;
        case Ease::OutSine:
            return std::sin(t / d * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t / d) - 1.0f);
        case Ease::InQuad:
            t /= d;
            return t * t;
        case Ease::InOutQuad:
            // At three quarters of the time t becomes 1.5 and takes the second branch: 1.5 - 1 =
            // 0.5, then -0.5 * (0.5 * -1.5 - 1) = 0.875.
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            t /= d;
            return t * t * t;
        case Ease::OutCubic:
            t = t / d - 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            t /= d;
            return t * t * t * t;
        case Ease::OutQuart:
            t = t / d - 1.0f;
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            t /= d;
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = t / d - 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power alone gives 2^-10, about 0.001, at the start, so zero is answered
            // explicitly. OutExpo needs the same care at its end.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
        case Ease::OutExpo:
            return t == d ? 1.0f : -std::pow(2.0f, -10.0f * t / d) + 1.0f;
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == d) return 1.0f;
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            t -= 1.0f;
            return 0.5f * (-std::pow(2.0f, -10.0f * t) + 2.0f);
        case Ease::InCirc:
            // Time must stay within 0..d for the circular kinds: past it the root's argument turns
            // negative and the result is NaN.
            t /= d;
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t = t / d - 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            if ((t /= d * 0.5f) < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            if ((t /= d) == 1.0f) return 1.0f;
            // The period is in the same unit as d, so the default scales with the duration and the
            // wave keeps its shape at any length.
            if (period == 0.0f) period = d * 0.3f;
            const float shift = ElasticShift(s, period);
            t -= 1.0f;
            return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            if ((t /= d) == 1.0f) return 1.0f;
            if (period == 0.0f) period = d * 0.3f;
            const float shift = ElasticShift(s, period);
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * kTwoPi / period) +
                   1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            // Time was divided by half the duration, so the end is 2 here, not 1.
            if ((t /= d * 0.5f) == 2.0f) return 1.0f;
            if (period == 0.0f) period = d * (0.3f * 1.5f);
            const float shift = ElasticShift(s, period);
            if (t < 1.0f) {
                t -= 1.0f;
                return -0.5f * (s * std::pow(2.0f, 10.0f * t) *
                                std::sin((t * d - shift) * kTwoPi / period));
            }
            t -= 1.0f;
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * kTwoPi / period) *
                       0.5f +
                   1.0f;
        }
        case Ease::InBack:
            t /= d;
            // The s term pulls the curve below 0 before it rises: with s = 1.70158, t = 0.3 gives
            // about -0.08.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t = t / d - 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            s *= 1.525f;
            if ((t /= d * 0.5f) < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InBounce:
            return BounceIn(t, d);
        case Ease::OutBounce:
            return BounceOut(t, d);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height; the second is lifted
            // by 0.5 to join the first.
            if (t < d * 0.5f) return BounceIn(t * 2.0f, d) * 0.5f;
            return BounceOut(t * 2.0f - d, d) * 0.5f + 0.5f;
    }
    // Reached for a value outside the enumerators, which is treated as linear.
    return t / d;
}

float EaseFunctions::Evaluate(const AnimationCurve& curve, float time, float duration) {
    // With no time to spread over, the answer is the curve's end value, which need not be 1.
    if (duration <= 0.0f) return curve.Evaluate(1.0f);
    return curve.Evaluate(time / duration);
}

}  // namespace engine::tween
