/*
 * Builds one paused, reusable scale tween on demand, which the playback calls then rewind, reverse
 * or finish.
 */
#include "game/worldmap/mapscene/ShipSpawnAnimation.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Tweens.h"

namespace MissionMap {

void ShipSpawnAnimation::Make() {
    // A live tween is kept, so later changes to Duration, EndScale or Ease don't reach it.
    if (tween_.IsActive() || !Target) return;
    engine::Ref<engine::Transform> target = Target;
    const float end = EndScale;
    engine::tween::Tween made =
        engine::tween::Tweens::Float(0.0f, 1.0f, Duration, [target, end](float v) {
            // At v = 0.5 with EndScale 2.5 the scale is 1.25 on each axis.
            if (engine::Transform* t = target.Get())
                t->SetLocalScale(engine::Vector3(1, 1, 1) * (v * end));
        });
    // Without auto-kill off, a finished tween could not be replayed or reversed.
    made.SetEase(Ease).SetAutoKill(false).SetTarget(Target.Get());
    made.Pause();
    tween_ = made;
}

void ShipSpawnAnimation::PlayForward() {
    Make();
    tween_.Rewind();
    tween_.PlayForward();
}

void ShipSpawnAnimation::PlayBackwards() {
    Make();
    tween_.PlayBackwards();
}

void ShipSpawnAnimation::Complete() {
    Make();
    tween_.Complete();
}

void ShipSpawnAnimation::Pause() {
    tween_.Pause();
}

void ShipSpawnAnimation::Play() {
    tween_.Play();
}

}  // namespace MissionMap
