#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace MissionMap {

// A map ship's authored grow-in: its model parent scales from 0 to `EndScale` on every axis
// over `Duration` seconds of game time. Played backwards it shrinks the ship away; the tween is
// made on first use and kept (it is replayed on every spawn), and dies with its target.
struct ShipSpawnAnimation {
    engine::Ref<engine::Transform> Target;
    float Duration = 1.0f;  // seconds
    float EndScale = 2.5f;  // the model parent's scale when grown
    engine::tween::Ease Ease = engine::tween::Ease::OutQuad;

    // Back to the start (scale 0), then forward.
    void PlayForward();
    // Towards the start from where it is.
    void PlayBackwards();
    // At the end at once (full size).
    void Complete();
    void Pause();
    void Play();
    float duration() const { return Duration; }
    engine::tween::TweenHandle& tween() { return tween_; }

    void Remap(const engine::CloneMap& map) {
        Target = map.Remap(Target);
        tween_ = {};
    }

private:
    void Make();

    engine::tween::TweenHandle tween_;
};

}  // namespace MissionMap
