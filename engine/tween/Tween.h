#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

// The controls every tween handle shares (tweens, sequences, delayed calls). A handle is a
// cheap shared reference; an empty or killed handle ignores every call and answers
// "inactive", so game code may keep one in a field and Kill() it at any time.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not yet killed (a completed tween with auto-kill off stays active).
    bool IsActive() const { return core_ && core_->active; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const { return IsActive() && core_->complete; }
    bool IsBackwards() const { return IsActive() && core_->backwards; }

    // Kills the tween; with `complete` it first jumps to its end (its OnComplete runs). OnKill
    // runs in both cases. A tween inside a sequence is killed with its sequence only.
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete (then the tween is killed when auto-kill is on).
    // No effect on infinite loops.
    void Complete();
    // Back to the start values, delay included, and paused.
    void Rewind();
    // Rewind, then play.
    void Restart();
    void Pause();
    void Play();
    void PlayForward();
    // Plays back toward the start; on reaching it the tween pauses (OnRewind runs).
    void PlayBackwards();
    // Shows the tween at `seconds` (loops included, delay excluded).
    void Goto(float seconds, bool andPlay = false);

    // Length of one loop, or of all loops (infinity for infinite loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return core_ ? core_->delay : 0.0f; }
    int Loops() const { return core_ ? core_->loops : 0; }
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    bool operator==(const TweenHandle& other) const { return core_ == other.core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// The options, chained: `tween.SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete(...)`.
// Options other than callbacks, pause and play are meant to be set right after creation, before
// the first update. Self is the handle type the chain keeps returning.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    using Callback = std::function<void()>;

    Self& SetDelay(float seconds) {
        return Set([&](auto& c) { c.delay = seconds; });
    }
    Self& SetEase(Ease ease, float overshootOrAmplitude = EaseFunctions::kDefaultOvershoot,
                  float period = 0.0f) {
        return Set([&](auto& c) {
            c.ease = ease;
            c.overshootOrAmplitude = overshootOrAmplitude;
            c.period = period;
        });
    }
    Self& SetEase(const AnimationCurve& curve) {
        return Set([&](auto& c) {
            c.ease = Ease::Custom;
            c.curve = std::make_shared<AnimationCurve>(curve);
        });
    }
    // `loops` -1 loops forever. A tween inside a sequence cannot loop forever (counted once).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
            c.loopType = type;
        });
    }
    // The duration given at creation becomes a speed in units per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return Set([&](auto& c) { c.speedBased = speedBased && !c.isSequence; });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](auto& c) { c.relative = relative; });
    }
    // true: real time, unaffected by the time scale.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Set([&](auto& c) { c.ignoreTimeScale = ignoreTimeScale; });
    }
    Self& SetAutoKill(bool autoKill = true) {
        return Set([&](auto& c) { c.autoKill = autoKill; });
    }
    // Makes `target` the key for Tweens::Kill(target) and ties the tween's life to it.
    Self& SetTarget(const Object* target);
    // A key for Tweens::Kill(id) that does not tie the tween's life to anything.
    Self& SetId(const void* id) {
        if (core_ && core_->active) detail::SetTargetKey(core_, id);
        return static_cast<Self&>(*this);
    }

    Self& OnStart(Callback fn) {
        return Set([&](auto& c) { c.onStart = std::move(fn); });
    }
    Self& OnUpdate(Callback fn) {
        return Set([&](auto& c) { c.onUpdate = std::move(fn); });
    }
    Self& OnStepComplete(Callback fn) {
        return Set([&](auto& c) { c.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(Callback fn) {
        return Set([&](auto& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(Callback fn) {
        return Set([&](auto& c) { c.onKill = std::move(fn); });
    }
    Self& OnRewind(Callback fn) {
        return Set([&](auto& c) { c.onRewind = std::move(fn); });
    }

private:
    template <class F>
    Self& Set(F&& change) {
        if (core_ && core_->active) change(*core_);
        return static_cast<Self&>(*this);
    }
};

// A running tween (made by Tweens::To and the shortcuts, e.g. tween::Move).
class Tween : public TweenOptions<Tween> {
public:
    using TweenOptions<Tween>::TweenOptions;
    Tween(const TweenHandle& handle) : TweenOptions<Tween>(handle.core()) {}  // NOLINT
};

}  // namespace engine::tween

#include "engine/core/Object.h"

namespace engine::tween {
template <class Self>
Self& TweenOptions<Self>::SetTarget(const Object* target) {
    if (this->core_ && this->core_->active) detail::SetTargetKey(this->core_, target);
    return Set([&](auto& c) {
        c.target = Ref<Object>(const_cast<Object*>(target));
        c.bound = target != nullptr;
    });
}
}  // namespace engine::tween
