#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Quorvale::MoreGames {

// Scales an element down to `ScaleFactor` and back to 1 on request (game time); a new request
// kills the one still running, so the element goes on from where it stands.
class TweenScale : public engine::Behaviour {
public:
    engine::tween::TweenHandle tween;
    float Speed = 1.0f;  // s
    float ScaleFactor = 0.8f;
    engine::tween::Ease Easing = engine::tween::Ease::OutQuad;

    void Scale();
    void ScaleBack();

private:
    void To(float scale);
};

}  // namespace Quorvale::MoreGames
