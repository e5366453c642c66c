/*
 * Turns the target once per frame, either by adding a step to its rotation or by setting angles
 * computed afresh from the clock.
 */
#include "game/presentation/widgets/UIRotate.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Quorvale::UI {

namespace {

engine::Vector3 Wave(float t, const engine::Vector3& speed, const engine::Vector3& amount,
                     const engine::Vector3& offset) {
    // An axis with speed 0 stays at amount + offset, because cos(0) is 1: amount 10 and offset 5
    // hold it at 15 degrees.
    return {std::cos(t * speed.x) * amount.x + offset.x,
            std::cos(t * speed.y) * amount.y + offset.y,
            std::cos(t * speed.z) * amount.z + offset.z};
}

}  // namespace

void UIRotate::Update() {
    engine::Transform* t = target.Get();
    if (!t) return;
    if (EnableWobble)
        t->SetEulerAngles(Wave(engine::Time::unscaledTime(), speed, WobbleAmount, Offset));
    else
        t->Rotate(speed);
}

}  // namespace Quorvale::UI
