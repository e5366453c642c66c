/*
 * Keeps tweens and callbacks as items with a start time and plays them from one clock. The
 * Sequence methods check the handle, then place items on the core's timeline, growing its
 * duration. Render turns the clock into an eased timeline position, handles the change of loop,
 * and calls ShowAt, which brings the items to that position. Callbacks may kill the sequence, so
 * the active flag is tested again after they run.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine::tween {

namespace detail {

namespace {
// Length over all loops: 2 seconds with 3 loops spans 6. An endless tween counts as one loop, or
// it would have no end.
float SpanOf(const TweenCore& t) {
    const int loops = t.loops < 0 ? 1 : t.loops;
    return t.duration * static_cast<float>(loops);
}
}  // namespace

void SequenceCore::Add(const std::shared_ptr<TweenCore>& tween, float at) {
    tween->sequenced = true;
    ++leftTheManager;
    if (tween->loops < 0) tween->loops = 1;
    // The delay moves into the start time and is then cleared, so it is not waited for twice.
    // Added at 2 with delay 0.5 and length 1, the tween runs from 2.5 to 3.5.
    at += tween->delay;
    tween->delay = 0.0f;
    tween->delayComplete = true;
    Item item;
    item.tween = tween;
    item.start = at;
    item.span = SpanOf(*tween);
    items.push_back(std::move(item));
    lastStart = at;
    duration = std::max(duration, at + SpanOf(*tween));
}

// lastStart is left alone, so a Join after a callback still lines up with the last tween.
void SequenceCore::AddCallback(std::function<void()> fn, float at) {
    Item item;
    item.callback = std::move(fn);
    item.start = at;
    items.push_back(std::move(item));
    duration = std::max(duration, at);
}

void SequenceCore::Shift(float seconds) {
    for (Item& item : items) item.start += seconds;
    lastStart += seconds;
    duration += seconds;
}

void SequenceCore::ShowAt(float time) {
    const bool forward = time >= lastTime;
    const auto visit = [&](Item& item) {
        if (!item.tween) {
            // Moving back before its start re-arms a callback; it fires once on the way forward.
            if (time < item.start) {
                item.fired = false;
            } else if (forward && !item.fired) {
                item.fired = true;
                // Runs a copy, since the callback may add items and so move the stored one in
                // memory.
                auto fn = item.callback;
                if (fn) fn();
            }
            return;
        }
        TweenCore& t = *item.tween;
        if (!t.active) return;
        // Startup waits until the clock reaches the item, so start values are read after earlier
        // items have written theirs. The span is refreshed because startup can change the
        // duration, as speed-based tweens do.
        if (!t.startupDone) {
            if (time < item.start || !forward) return;
            if (!DoStartup(t)) return;
            item.span = SpanOf(t);
        }
        if (!t.started && time >= item.start) {
            t.started = true;
            if (t.onStart) {
                auto fn = t.onStart;
                fn();
            }
            if (!t.active) return;
        }
        const float local = std::clamp(time - item.start, 0.0f, item.span);
        // Not reached yet and still at its start, or already shown at its end.
        if (time < item.start && t.fullPosition <= 0.0f && !t.complete) return;
        if (t.complete && local >= item.span) return;
        GotoFull(t, local);
    };
    if (forward) {
        for (std::size_t i = 0; i < items.size() && active; ++i) visit(items[i]);
    } else {
        // Going back visits items in reverse, so where several drive one value the earliest has
        // the last word.
        for (std::size_t i = items.size(); i-- > 0 && active;) visit(items[i]);
    }
    lastTime = time;
}

void SequenceCore::Render(float time, int increment) {
    // The sequence's own ease maps its clock onto the timeline.
    const float t = duration > 0.0f ? EasedFraction(time) * duration : 0.0f;
    // At position 5 with duration 2 this is loop 2, counting from 0.
    int loop = duration > 0.0f ? static_cast<int>(std::floor(fullPosition / duration)) : 0;
    // The very end belongs to the last loop.
    if (loops > 0 && loop >= loops) loop = loops - 1;
    if (loopType != LoopType::Yoyo && loop != lastLoop && fullPosition > 0.0f && !backwards &&
        loop > lastLoop) {
        // A new loop of a restarting sequence: finish the previous pass, then go back to the
        // start values before showing the new loop.
        ShowAt(duration);
        if (!active) return;
        ShowAt(0.0f);
        if (!active) return;
        // ShowAt(0) does not re-arm callbacks placed at 0 itself, so all are cleared here.
        for (Item& item : items) item.fired = false;
        lastTime = 0.0f;
    }
    lastLoop = loop;
    ShowAt(t);
}

void SequenceCore::KillChildren() {
    for (Item& item : items) {
        if (item.tween) KillCore(*item.tween, false);
    }
}

}  // namespace detail

// Null for an empty or killed sequence, which turns the builder methods into no-ops.
detail::SequenceCore* Sequence::Core() const {
    return core_ && core_->active ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

bool Sequence::Adopt(const TweenHandle& tween) {
    // Must pass before Add, which takes the tween over. The last test keeps a sequence from
    // containing itself.
    const auto& t = tween.core();
    if (!Core() || !t) return false;
    if (!t->active || t->sequenced || t->started || t.get() == core_.get()) {
        Log::Warning(
            "Tween: a tween that is running, killed or already nested cannot join a "
            "sequence");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (Adopt(tween)) Core()->Add(tween.core(), Core()->duration);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (!Adopt(tween)) return *this;
    const auto& t = *tween.core();
    // Read before Add clears the delay. A tween with delay 0.5 and length 2 moves the rest by 2.5.
    Core()->Shift(t.delay + t.duration * static_cast<float>(t.loops < 0 ? 1 : t.loops));
    Core()->Add(tween.core(), 0.0f);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (Adopt(tween)) Core()->Add(tween.core(), Core()->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (Adopt(tween)) Core()->Add(tween.core(), std::max(0.0f, atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves, so the next Append starts after the gap while Join keeps its place.
    if (Core() && seconds > 0.0f) Core()->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Core() && seconds > 0.0f) Core()->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (Core()) Core()->AddCallback(std::move(fn), Core()->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (Core()) Core()->AddCallback(std::move(fn), std::max(0.0f, atSeconds));
    return *this;
}

}  // namespace engine::tween
