#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::tween::detail {

// A timeline of nested tweens and callbacks. Nested tweens capture their start values when
// the sequence first reaches them, so a move appended after another move starts where the
// first one ended.
struct SequenceCore final : TweenCore {
    struct Item {
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        float start = 0.0f;
        float span = 0.0f;   // the nested tween's length, loops included
        bool fired = false;  // the callback ran in this pass
    };
    std::vector<Item> items;
    float lastStart = 0.0f;  // where the last appended or inserted tween starts (for Join)
    float lastTime = 0.0f;   // the time shown last
    int lastLoop = 0;

    SequenceCore() {
        isSequence = true;
        ease = Ease::Linear;
    }

    void Add(const std::shared_ptr<TweenCore>& tween, float at);
    void AddCallback(std::function<void()> fn, float at);
    void Shift(float seconds);

    void Render(float time, int increment) override;
    void KillChildren() override;

private:
    void ShowAt(float time);
};

}  // namespace engine::tween::detail
