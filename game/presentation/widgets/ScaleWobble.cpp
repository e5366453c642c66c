/*
 * Sets the scale each frame from startScale, not from the current scale, so pulses do not add up.
 */
#include "game/presentation/widgets/ScaleWobble.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Quorvale::UI {

void ScaleWobble::Update() {
    const float pulse = std::cos(engine::Time::unscaledTime() * speed) * pulseScale;
    transform()->SetLocalScale(startScale + engine::Vector3(pulse, pulse, pulse));
}

}  // namespace Quorvale::UI
