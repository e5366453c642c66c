#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Quorvale::UI {

// Pulses its local scale: startScale + cos(t * speed) * pulseScale per axis (t: real time).
class ScaleWobble : public engine::Behaviour {
public:
    float pulseScale = 0.0f;
    float speed = 1.0f;  // radians per second
    engine::Vector3 startScale{};

protected:
    void Update() override;
};

}  // namespace Quorvale::UI
