/*
 * Each frame works out one angle from the unscaled clock and hands the material that rotation and
 * its opposite. Nothing accumulates between frames, so the two matrices always mirror each other.
 */
#include "game/presentation/widgets/UIRotationEffect.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Quorvale::UI {

engine::Matrix4x4 UIRotationEffect::RotationZ(float a) {
    engine::Matrix4x4 m;  // all zero
    m(0, 0) = std::cos(a);
    m(0, 1) = -std::sin(a);
    m(1, 0) = std::sin(a);
    m(1, 1) = std::cos(a);
    m(2, 2) = 1.0f;
    return m;
}

void UIRotationEffect::Update() {
    if (!Material) return;
    const float a = engine::Time::unscaledTime() * Speed;
    Material->SetMatrix("Rotate1", RotationZ(a));
    Material->SetMatrix("Rotate2", RotationZ(-a));
}

}  // namespace Quorvale::UI
