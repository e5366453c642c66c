#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween::detail {
struct SequenceCore;
}

namespace engine::tween {

// Several tweens and callbacks on one timeline (made by Tweens::NewSequence()):
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(tween::Move(t, a, 1)).Join(tween::Scale(t, 2, 1)).AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//
// A tween given to a sequence is driven by it from then on (its own Kill and Play do nothing;
// it dies with the sequence). A nested tween's delay offsets its place on the timeline. The
// sequence's ease (Linear by default) applies to its whole timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;
    operator Tween() const { return Tween(core_); }  // NOLINT(google-explicit-constructor)

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start, moving everything else later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    // At the same time as the last appended or inserted tween.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    detail::SequenceCore* Core() const;
    bool Adopt(const TweenHandle& tween);
};

}  // namespace engine::tween
