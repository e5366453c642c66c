/*
 * Plays a scale-in and then a scale-out on a chosen transform, the second started by the first
 * one's completion. Each has its own slot in tweens, which OnDisable uses to stop them.
 */
#include "game/presentation/effects/ScaleInScaleOutObject.h"

#include "engine/tween/TransformTweens.h"

namespace Quorvale::Effects {

void ScaleInScaleOutObject::OnEnable() {
    engine::Transform* target = Object.Get();
    if (!target) return;
    // Every run starts from the same size, even if the last was stopped midway. With the default
    // timings the scale-in ends at 1 s, the scale-out starts at 6 s and the object is hidden at 7
    // s.
    target->SetLocalScale({ResetScale, ResetScale, ResetScale});
    engine::Ref<ScaleInScaleOutObject> self(this);
    engine::tween::Tween in = engine::tween::Scale(target, StartScale, StartScaleDuration);
    in.SetEase(StartEase).SetDelay(StartScaleDelay).SetUpdate(true).OnComplete([self] {
        if (self) self->ScaleOut();
    });
    tweens[0] = in;
}

void ScaleInScaleOutObject::ScaleOut() {
    engine::Transform* target = Object.Get();
    if (!target) return;
    engine::Ref<ScaleInScaleOutObject> self(this);
    engine::tween::Tween out = engine::tween::Scale(target, EndScale, EndDuration);
    out.SetEase(EndEase).SetDelay(EndScaleDelay).SetUpdate(true).OnComplete([self] {
        if (self && self->disableOnComplete) self->gameObject()->SetActive(false);
    });
    tweens[1] = out;
}

void ScaleInScaleOutObject::OnDisable() {
    for (engine::tween::TweenHandle& tween : tweens) tween.Kill(false);
}

}  // namespace Quorvale::Effects
