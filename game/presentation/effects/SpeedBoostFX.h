#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "game/ships/core/ISpeedBoostEffect.h"

namespace Quorvale::FX {

// Bright trails behind a ship while a speed boost lasts: they fade in over 1 s, stay, and fade
// out over 1 s once the boost's time has passed, after which the effect hides itself. The
// trails are those of the direct children (grandchildren are not faded). There is one
// fade-out timer, restarted by every call, so a newer boost is never ended by an older one.
class SpeedBoostFX : public engine::Behaviour, public ISpeedBoostEffect {
public:
    std::vector<engine::Ref<engine::TrailRenderer>> _speedBoostTrail;
    std::array<engine::tween::TweenHandle, 2> _speedBoostTweens;  // fade-out call, fade
    float currentAlpha = 1.0f;  // brightness last applied to the trails

    virtual void InitTrailRenderer();
    // Show and fade in now; fade out after `duration` seconds of real time.
    void PlaySpeedBoostFx(float duration) override;
    // Fade in (showing the object) or out (hiding it at the end).
    void SetSpeedEffect(bool enable);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Apply(float alpha);
};

}  // namespace Quorvale::FX
