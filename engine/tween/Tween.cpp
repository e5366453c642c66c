/*
 * Runs the life of one tween core, from its delay through startup, play and completion to its
 * kill. Advance turns a time step into a new full position, while Goto, CompleteCore and
 * RewindCore pick one directly; they all end in GotoFull, which renders it and fires the
 * callbacks. DoStartup has to succeed before GotoFull does anything. Callbacks may kill or pause
 * the core, so the flags are read again after they run. The handle methods leave a sequenced core
 * alone.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace engine::tween {

namespace detail {

namespace {
// Runs a callback held by the core; a copy, so a callback may replace itself.
void Fire(const std::function<void()>& fn) {
    if (fn) {
        auto copy = fn;
        copy();
    }
}
}  // namespace

float TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
}

float TweenCore::EasedFraction(float time) const {
    if (ease == Ease::Custom && curve) return EaseFunctions::Evaluate(*curve, time, duration);
    return EaseFunctions::Evaluate(ease, time, duration, overshootOrAmplitude, period);
}

// Startup runs on first use and is not repeated once it succeeds. A lost target or a failed
// Startup kills the core, so callers must stop on false.
bool DoStartup(TweenCore& core) {
    if (core.startupDone) return true;
    if (core.TargetGone() || !core.Startup()) {
        KillCore(core);
        return false;
    }
    core.startupDone = true;
    if (core.duration < 0.0f) core.duration = 0.0f;
    return true;
}

void GotoFull(TweenCore& core, float full) {
    if (!core.active || !core.startupDone) return;
    if (core.TargetGone()) {
        KillCore(core);
        return;
    }
    const bool infinite = core.loops < 0;
    // A zero-length tween with infinite loops would never end; it counts as one loop.
    const int loops = (infinite && core.duration <= 0.0f) ? 1 : core.loops;
    const float total = loops < 0 ? std::numeric_limits<float>::infinity()
                                  : core.duration * static_cast<float>(loops);
    if (full < 0.0f) full = 0.0f;
    if (full > total) full = total;

    const int previousLoops = core.completedLoops;
    const bool done = loops >= 0 && full >= total;
    int loopIndex = 0;
    float local = 0.0f;
    // At the very end the division would give an index one past the last loop: with duration 2 and
    // 3 loops, full 6 gives 3. The end is therefore shown as loop 2 at local 2, which also spares
    // zero-length tweens the division.
    if (done) {
        loopIndex = loops - 1;
        local = core.duration;
    } else if (core.duration > 0.0f) {
        loopIndex = static_cast<int>(std::floor(full / core.duration));
        local = full - static_cast<float>(loopIndex) * core.duration;
    }
    core.fullPosition = full;
    core.completedLoops = done ? loops : loopIndex;
    // Odd Yoyo loops run mirrored: with duration 2, full 2.5 is loop 1 at local 0.5 and shows 1.5.
    const bool inverse = core.loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    const float shown = inverse ? core.duration - local : local;
    core.Render(shown, core.loopType == LoopType::Incremental ? loopIndex : 0);
    if (!core.active) return;
    if (!done) core.complete = false;

    Fire(core.onUpdate);
    // One long step can cross several loops, and each one gets its callback. Moving backwards
    // fires none, since the count does not grow.
    for (int i = previousLoops; i < core.completedLoops && core.active; ++i) {
        Fire(core.onStepComplete);
    }
    if (!core.active) return;
    // The complete flag keeps a second jump to the end from firing onComplete again.
    if (done && !core.complete && !core.backwards) {
        core.complete = true;
        core.playing = false;
        Fire(core.onComplete);
        if (core.active && core.autoKill && !core.sequenced) KillCore(core);
    } else if (core.backwards && full <= 0.0f && core.playing) {
        core.playing = false;
        Fire(core.onRewind);
    }
}

void Advance(TweenCore& core, float dt) {
    if (!core.active || !core.playing || core.sequenced) return;
    if (core.TargetGone()) {
        KillCore(core);
        return;
    }
    if (!core.delayComplete) {
        core.elapsedDelay += dt;
        if (core.elapsedDelay < core.delay) return;
        // Only the time left over after the delay reaches the tween: delay 0.5, elapsed 0.4 and a
        // step of 0.2 leave 0.1.
        dt = core.elapsedDelay - core.delay;
        core.delayComplete = true;
    }
    if (!DoStartup(core)) return;
    if (!core.started) {
        core.started = true;
        Fire(core.onStart);
        if (!core.active || !core.playing) return;
    }
    GotoFull(core, core.backwards ? core.fullPosition - dt : core.fullPosition + dt);
}

void KillCore(TweenCore& core, bool fireOnKill) {
    if (!core.active) return;
    // Cleared before onKill fires, so a kill from inside that callback returns at once.
    core.active = false;
    // Compact in the manager compares this count with its last one to tell whether its list needs
    // sweeping.
    ++leftTheManager;
    core.playing = false;
    core.KillChildren();
    if (fireOnKill) Fire(core.onKill);
}

void CompleteCore(TweenCore& core) {
    if (!core.active || core.loops < 0) return;
    core.delayComplete = true;
    // GotoFull does not complete a tween that runs backwards.
    core.backwards = false;
    if (!DoStartup(core)) return;
    if (!core.started) {
        core.started = true;
        Fire(core.onStart);
        if (!core.active) return;
    }
    GotoFull(core, core.TotalDuration());
}

void RewindCore(TweenCore& core) {
    if (!core.active) return;
    core.playing = false;
    // With this cleared, GotoFull skips its own onRewind, leaving the one below as the only call.
    core.backwards = false;
    if (core.startupDone && (core.fullPosition > 0.0f || core.complete)) {
        core.complete = false;
        core.completedLoops = 0;
        GotoFull(core, 0.0f);
        if (!core.active) return;
        Fire(core.onRewind);
    }
    // Also covers a tween still in its delay. The started flag stays set, so a restart does not
    // fire onStart again.
    core.complete = false;
    core.completedLoops = 0;
    core.fullPosition = 0.0f;
    core.elapsedDelay = 0.0f;
    core.delayComplete = core.delay <= 0.0f;
}

}  // namespace detail

bool TweenHandle::IsPlaying() const {
    return IsActive() && core_->playing && !core_->complete;
}

void TweenHandle::Kill(bool complete) {
    if (!IsActive() || core_->sequenced) return;
    // The copy keeps the core alive if a callback reassigns or clears this handle.
    auto keep = core_;
    if (complete) detail::CompleteCore(*keep);
    detail::KillCore(*keep);
}

void TweenHandle::Complete() {
    if (!IsActive() || core_->sequenced) return;
    auto keep = core_;
    detail::CompleteCore(*keep);
}

void TweenHandle::Rewind() {
    if (!IsActive() || core_->sequenced) return;
    auto keep = core_;
    detail::RewindCore(*keep);
}

void TweenHandle::Restart() {
    if (!IsActive() || core_->sequenced) return;
    Rewind();
    Play();
}

void TweenHandle::Pause() {
    if (IsActive() && !core_->sequenced) core_->playing = false;
}

void TweenHandle::Play() {
    if (IsActive() && !core_->sequenced && !core_->complete) core_->playing = true;
}

void TweenHandle::PlayForward() {
    if (!IsActive() || core_->sequenced) return;
    core_->backwards = false;
    if (!core_->complete) core_->playing = true;
}

void TweenHandle::PlayBackwards() {
    if (!IsActive() || core_->sequenced) return;
    if (core_->fullPosition <= 0.0f && !core_->complete) return;
    core_->backwards = true;
    core_->complete = false;
    core_->playing = true;
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    if (!IsActive() || core_->sequenced) return;
    auto keep = core_;
    keep->delayComplete = true;
    if (!detail::DoStartup(*keep)) return;
    detail::GotoFull(*keep, seconds);
    // Decided after the jump, which may have completed or killed the tween.
    if (keep->active) keep->playing = andPlay && !keep->complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? core_->TotalDuration() : core_->duration;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops || core_->duration <= 0.0f) return core_->fullPosition;
    // With duration 2, full 5 and 2 completed loops this is 1. Once complete, all loops are
    // counted and it would be 0, hence the full duration below.
    const float local = core_->fullPosition - core_->duration * core_->completedLoops;
    return core_->complete ? core_->duration : local;
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    const float d = Duration(includeLoops);
    // A zero or infinite length has no ratio, so only completion counts.
    if (!core_ || d <= 0.0f || std::isinf(d)) return core_ && core_->complete ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

}  // namespace engine::tween
