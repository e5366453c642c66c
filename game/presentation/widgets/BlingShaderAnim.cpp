/*
 * Advances a wrapped time value each frame and writes it to the material, if there is one.
 */
#include "game/presentation/widgets/BlingShaderAnim.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Quorvale::UI {

void BlingShaderAnim::Update() {
    if (!Mat) return;
    _time += engine::Time::deltaTime() * Speed;
    // With Max 1, a time of 1.25 wraps to 0.25, keeping the overshoot; the test avoids dividing by
    // zero.
    if (Max > 0.0f) _time -= std::floor(_time / Max) * Max;
    Mat->SetFloat("_time", _time + Min);
}

}  // namespace Quorvale::UI
