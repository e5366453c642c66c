/*
 * Starts a path tween over a copy of the waypoints and forwards its step callback through a Ref,
 * checked before use.
 */
#include "engine/tween/PathAnimation.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"

namespace engine::tween {

void PathAnimation::Start() {
    if (waypoints.empty()) return;
    tween_ = Path(transform(), waypoints, duration).SetLoops(loops);
    if (!hasOnStepComplete) return;
    Ref<PathAnimation> self(this);
    tween_.OnStepComplete([self] {
        if (self) self->OnStepComplete.Invoke();
    });
}

}  // namespace engine::tween
