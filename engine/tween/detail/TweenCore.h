#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::tween::detail {

// The state of one tween, sequence or delayed call, shared by the handles that point at it.
// A killed core stays valid memory for as long as a handle holds it; it just stops answering.
struct TweenCore {
    virtual ~TweenCore() = default;

    // ---- settings ----
    float duration = 0.0f;  // seconds of one loop (the speed, units per second, when speedBased)
    float delay = 0.0f;     // seconds before the first loop
    Ease ease = Ease::Unset;
    float overshootOrAmplitude = EaseFunctions::kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<AnimationCurve> curve;  // set for Ease::Custom
    int loops = 1;                          // -1 for infinite
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool isSequence = false;

    // What the tween acts on: `targetKey` for kills by target; with `bound` set the tween dies
    // with `target` (checked before every step, so a destroyed target is never touched).
    const void* targetKey = nullptr;  // set through SetTargetKey
    Ref<Object> target;
    bool bound = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // ---- state ----
    bool active = true;
    bool playing = true;
    bool backwards = false;
    bool sequenced = false;  // driven by a sequence, not by the manager
    bool startupDone = false;
    bool started = false;  // onStart has been called
    bool delayComplete = false;
    bool complete = false;
    float elapsedDelay = 0.0f;
    float fullPosition = 0.0f;  // time into the tween across loops, delay excluded
    int completedLoops = 0;
    std::uint64_t made = 0;  // the manager's count of tweens when it was registered

    bool TargetGone() const { return bound && !target.IsAlive(); }
    float TotalDuration() const;

    // Captures start values (and, for speed-based tweens, the duration). False when the tween
    // cannot run (its target is gone).
    virtual bool Startup() { return true; }
    // Shows the tween at `time` within one loop (0..duration, already mirrored for yoyo
    // loops); `increment` is the number of finished loops for incremental loops, else 0.
    virtual void Render(float time, int increment) = 0;
    // Called when a sequence is killed so nested tweens die with it.
    virtual void KillChildren() {}

    float EasedFraction(float time) const;
};

// A tween whose work is given by two functions (all tween kinds are built on it).
struct FuncCore final : TweenCore {
    std::function<bool(FuncCore&)> startup;  // may set duration; false: cannot run
    std::function<void(float eased, int increment)> apply;

    bool Startup() override { return startup ? startup(*this) : true; }
    void Render(float time, int increment) override {
        if (apply) apply(EasedFraction(time), increment);
    }
};

// Timing shared by the manager, sequences and the handles.
bool DoStartup(TweenCore& core);
// Moves the tween to `full` seconds (clamped), renders it and fires its callbacks.
void GotoFull(TweenCore& core, float full);
// One step of `dt` seconds of the tween's own clock.
void Advance(TweenCore& core, float dt);
void KillCore(TweenCore& core, bool fireOnKill = true);

// Moves on whenever a tween stops being one the manager plays (killed, or taken into a
// sequence): the manager's list needs compacting only when it moved.
inline std::uint64_t leftTheManager = 0;
void CompleteCore(TweenCore& core);
void RewindCore(TweenCore& core);

// The manager's list (Tweens.cpp). New cores are registered here.
void Register(const std::shared_ptr<TweenCore>& core);
// Sets the key for kills by target; the manager keeps its tweens by key.
void SetTargetKey(const std::shared_ptr<TweenCore>& core, const void* key);

}  // namespace engine::tween::detail
