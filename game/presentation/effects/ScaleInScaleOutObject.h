#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Quorvale::Effects {

// Each time its object is enabled: Object is set to scale ResetScale, grows to StartScale
// (after StartScaleDelay), then goes to EndScale (after EndScaleDelay), on real time; with
// disableOnComplete the object is hidden at the end. Disabling stops both where they are.
class ScaleInScaleOutObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Object;
    engine::tween::Ease StartEase = engine::tween::Ease::Unset;
    engine::tween::Ease EndEase = engine::tween::Ease::Unset;
    float ResetScale = 0.0f;
    float StartScaleDuration = 1.0f;  // seconds
    float EndDuration = 1.0f;         // seconds
    float StartScale = 1.0f;
    float EndScale = 1.0f;
    float EndScaleDelay = 5.0f;    // seconds
    float StartScaleDelay = 0.0f;  // seconds
    bool disableOnComplete = true;
    std::array<engine::tween::TweenHandle, 2> tweens;  // scale-in, scale-out

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleOut();
};

}  // namespace Quorvale::Effects
