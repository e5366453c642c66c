#include "game/liveops/houseads/moregames/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvale::MoreGames {

void TweenScale::Scale() {
    To(ScaleFactor);
}

void TweenScale::ScaleBack() {
    To(1.0f);
}

void TweenScale::To(float scale) {
    if (tween.IsPlaying()) tween.Kill();
    tween = engine::tween::Scale(transform(), scale, Speed).SetEase(Easing);
}

}  // namespace Quorvale::MoreGames
