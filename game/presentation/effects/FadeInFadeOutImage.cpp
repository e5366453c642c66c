/*
 * Runs a two-stage colour fade over a set of graphics, then deactivates its own object. Enabling
 * starts the first FadeAll, whose last completion calls StartFadeComplete; that starts the second,
 * which ends in EndFadeComplete. The handles gather in tweens so that disabling can stop the
 * fades.
 */
#include "game/presentation/effects/FadeInFadeOutImage.h"

#include <memory>

#include "engine/tween/UiTweens.h"

namespace Quorvale::Effects {

void FadeInFadeOutImage::OnEnable() {
    tweens.clear();
    FadeAll(StartColor, StartFadeDuration, StartEase, StartFade,
            &FadeInFadeOutImage::StartFadeComplete);
}

void FadeInFadeOutImage::OnDisable() {
    for (engine::tween::TweenHandle& tween : tweens) tween.Kill(false);
}

void FadeInFadeOutImage::FadeAll(const engine::Color& color, float duration,
                                 engine::tween::Ease ease, float delay,
                                 void (FadeInFadeOutImage::*done)()) {
    // Counts the unfinished fades of this call and is shared by their callbacks. With three
    // entries, one of them empty, it reaches 2, so the second completion runs done. With no live
    // entry done is not called.
    auto pending = std::make_shared<int>(0);
    engine::Ref<FadeInFadeOutImage> self(this);
    for (const engine::Ref<engine::Graphic>& graphic : Graphics) {
        if (!graphic) continue;
        ++*pending;
        engine::tween::Tween tween = engine::tween::ColorTo(graphic.Get(), color, duration);
        tween.SetEase(ease).SetDelay(delay).SetUpdate(false).OnComplete([self, pending, done] {
            if (--*pending == 0 && self) (self.Get()->*done)();
        });
        tweens.push_back(tween);
    }
}

void FadeInFadeOutImage::StartFadeComplete() {
    FadeAll(EndColor, EndFadeDuration, EndEase, EndFade, &FadeInFadeOutImage::EndFadeComplete);
}

void FadeInFadeOutImage::EndFadeComplete() {
    gameObject()->SetActive(false);
}

}  // namespace Quorvale::Effects
