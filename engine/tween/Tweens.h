#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

namespace detail {
// How a value type is tweened: start + change * eased.
template <class T>
struct ValueTraits {
    static T Lerp(const T& start, const T& change, float e) { return start + change * e; }
    static float Magnitude(const T& change) {
        if constexpr (std::is_arithmetic_v<T>) {
            return Mathf::Abs(static_cast<float>(change));
        } else {
            return Vector4(change).Magnitude();
        }
    }
};
template <>
struct ValueTraits<int> {
    static int Lerp(int start, int change, float e) {
        return Mathf::RoundToInt(static_cast<float>(start) + static_cast<float>(change) * e);
    }
    static float Magnitude(int change) { return static_cast<float>(Mathf::Abs(change)); }
};
template <>
struct ValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 start, Vector2 change, float e) { return start + change * e; }
    static float Magnitude(Vector2 change) { return change.Magnitude(); }
};
template <>
struct ValueTraits<Vector3> {
    static Vector3 Lerp(const Vector3& start, const Vector3& change, float e) {
        return start + change * e;
    }
    static float Magnitude(const Vector3& change) { return change.Magnitude(); }
};
}  // namespace detail

// The tweening library's entry points and its global controls. Tweens advance once per frame,
// after LateUpdate, on game time (or real time with SetUpdate(true)), in the order they were
// made: when two tweens drive one property, the one made later wins each step.
class Tweens {
public:
    // A tween of any value from its current value (read at the tween's start, after its delay)
    // to `end` over `duration` seconds. T: float, int, Vector2, Vector3, Vector4 or Color.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration);
    // A float from `from` to `to`, reported to `onUpdate` each step (a "virtual" tween).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // A tween that runs `apply(eased)` each step, eased from 0 to 1 (the base of the shortcuts).
    static Tween Custom(float duration, std::function<void(float eased, int increment)> apply,
                        std::function<bool(detail::FuncCore&)> startup = {});
    static Sequence NewSequence();

    // Calls `fn` after `delay` seconds, on real time by default (so it runs at time scale 0).
    // It is a tween: KillAll() and Kill on its handle cancel it.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

    // Kills every tween (nested ones with their sequences) whose target or id is `target`.
    // Returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    // Kills every tween, sequence AND every delayed call made with DelayedCall (the scene
    // loader does this on each load). Returns how many were killed.
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int TotalPlayingTweens();
    static int TotalActiveTweens();

    // The frame loop's step (installed on first use; tests may call it with their own times).
    static void Update(float deltaTime, float unscaledDeltaTime);
    // The engine reset: forgets every tween without callbacks.
    static void Clear();
    // Plugs the library into the frame loop (done by every creation call).
    static void Install();
};

template <class T>
Tween Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    struct State {
        std::function<T()> get;
        std::function<void(T)> set;
        T start{}, end{}, change{};
    };
    auto state = std::make_shared<State>();
    state->get = std::move(getter);
    state->set = std::move(setter);
    state->end = end;
    return Custom(
        duration,
        [state](float e, int increment) {
            using Traits = detail::ValueTraits<T>;
            const float f = e + static_cast<float>(increment);
            state->set(Traits::Lerp(state->start, state->change, f));
        },
        [state](detail::FuncCore& core) {
            state->start = state->get();
            if (core.relative) state->end = state->start + state->end;
            state->change = state->end - state->start;
            if (core.speedBased) {
                const float speed = core.duration;
                const float distance = detail::ValueTraits<T>::Magnitude(state->change);
                core.duration = speed > 0.0f ? distance / speed : 0.0f;
            }
            return true;
        });
}

}  // namespace engine::tween
