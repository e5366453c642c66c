#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Quorvale::Effects {

// Each time its object is enabled: every graphic fades to StartColor (after StartFade), then to
// EndColor (after EndFade), on game time; at the end the object is hidden. Disabling stops the
// fades where they are.
class FadeInFadeOutImage : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Graphic>> Graphics;
    engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color EndColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::tween::Ease StartEase = engine::tween::Ease::Unset;
    engine::tween::Ease EndEase = engine::tween::Ease::Unset;
    float StartFadeDuration = 1.0f;  // seconds
    float EndFadeDuration = 1.0f;    // seconds
    float StartFade = 0.0f;          // seconds of delay before the start fade
    float EndFade = 1.0f;            // seconds of delay before the end fade
    float EndFadeDelay = 5.0f;       // not used by the fades
    float StartFadeDelay = 0.0f;     // not used by the fades
    std::vector<engine::tween::TweenHandle> tweens;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Fades every graphic to `color`; `done` runs once, when the last of those fades completes.
    void FadeAll(const engine::Color& color, float duration, engine::tween::Ease ease, float delay,
                 void (FadeInFadeOutImage::*done)());
    void StartFadeComplete();
    void EndFadeComplete();
};

}  // namespace Quorvale::Effects
