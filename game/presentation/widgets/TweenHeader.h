#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Quorvale::UI {

// Plays a prepared tween forward and backward on alternate calls (bound to a button). The
// tween is made by whoever builds the object, with auto-kill off so it can be replayed.
class TweenHeader : public engine::Behaviour {
public:
    engine::tween::TweenHandle Animation;
    bool toggle = false;

    // Flips `toggle`: plays backwards when it was on, forwards otherwise; returns the new value.
    bool ToggleHeader() {
        const bool wasOn = toggle;
        toggle = !toggle;
        if (wasOn)
            Animation.PlayBackwards();
        else
            Animation.PlayForward();
        return toggle;
    }
};

}  // namespace Quorvale::UI
