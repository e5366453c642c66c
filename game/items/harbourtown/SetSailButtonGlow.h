#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

// The glow that sweeps across the set-sail button: from local x -100 it runs to 200 and back
// at 150 units per second while it pulses between full strength and 0.15 over 20 s, for ever
// and on real time.
class SetSailButtonGlow : public engine::Behaviour {
public:
    static constexpr float kStartX = -100.0f;
    static constexpr float kEndX = 200.0f;
    static constexpr float kSpeed = 150.0f;  // units per second
    static constexpr float kFadeSeconds = 20.0f;
    static constexpr float kFadeAlpha = 0.15f;

    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::tween::TweenHandle fade_, sweep_;
};
