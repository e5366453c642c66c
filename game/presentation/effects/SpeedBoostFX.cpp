/*
 * Fades a group of trails in and out for a timed boost. PlaySpeedBoostFx starts the fade-in and a
 * timer that calls SetSpeedEffect again for the fade-out; both fades go through Apply, which
 * records the brightness reached.
 */
#include "game/presentation/effects/SpeedBoostFX.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quorvale::FX {

void SpeedBoostFX::InitTrailRenderer() {
    // Collected on first use and then kept. While no trail has been found, each call searches
    // again.
    if (!_speedBoostTrail.empty()) return;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* trail = t->GetChild(i)->GetComponent<engine::TrailRenderer>()) {
            _speedBoostTrail.emplace_back(trail);
        }
    }
}

void SpeedBoostFX::Apply(float alpha) {
    currentAlpha = alpha;
    // All four channels get the same value, so colour and opacity fade together.
    const engine::Color c(alpha, alpha, alpha, alpha);
    for (const auto& trail : _speedBoostTrail) {
        if (!trail) continue;
        trail->SetStartColor(c);
        trail->SetEndColor(c);
    }
}

void SpeedBoostFX::SetSpeedEffect(bool enable) {
    InitTrailRenderer();
    // One fade at a time: an older fade-out would otherwise hide a newer boost.
    _speedBoostTweens[1].Kill();
    engine::Ref<SpeedBoostFX> self(this);
    if (enable) gameObject()->SetActive(true);
    auto tween =
        engine::tween::Tweens::Float(currentAlpha, enable ? 1.0f : 0.0f, 1.0f, [self](float v) {
            if (self) self->Apply(v);
        });
    if (!enable) {
        tween.OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    }
    _speedBoostTweens[1] = tween;
}

void SpeedBoostFX::PlaySpeedBoostFx(float duration) {
    SetSpeedEffect(true);
    _speedBoostTweens[0].Kill();
    engine::Ref<SpeedBoostFX> self(this);
    _speedBoostTweens[0] = engine::tween::Tweens::DelayedCall(duration, [self] {
        if (self) self->SetSpeedEffect(false);
    });
}

void SpeedBoostFX::RemapReferences(const engine::CloneMap& map) {
    // The emptied list makes InitTrailRenderer collect the trails from this object's own children
    // at the next use.
    _speedBoostTrail.clear();
    _speedBoostTweens = {};
}

}  // namespace Quorvale::FX
