#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Quorvale::UI {

// Blinks the image on its object: visibility starts at Alternate, flips at once and then every
// 2 seconds of real time, forever. Two blinkers with opposite Alternate blink in turn.
class UIblink : public engine::Behaviour {
public:
    static constexpr float BlinkSeconds = 2.0f;

    bool Alternate = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Behaviour> _image;
    engine::tween::TweenHandle _sequence;
};

}  // namespace Quorvale::UI
