/*
 * Adds the panel's drag to a stored yaw each frame, and slides the camera between two x positions
 * measured from the one recorded on enable, so repeated toggles don't add up.
 */
#include "game/hub/camera/ShopCameraSimple.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"

namespace Quorvale::Hub {

void ShopCameraSimple::OnEnable() {
    initialised_ = Target && TouchPanel && HasSettings;
    startX_ = transform()->localPosition().x;
}

void ShopCameraSimple::LateUpdate() {
    if (!initialised_ || !TouchPanel) return;
    rotationY += TouchPanel->DragForce.x;
    // std::clamp needs an upper bound no lower than the lower one; limits of 10 and -5 therefore
    // pin the yaw at 10.
    if (YLimit.min != 0.0f || YLimit.max != 0.0f)
        rotationY = std::clamp(rotationY, YLimit.min, std::max(YLimit.min, YLimit.max));
    engine::Vector3 euler = transform()->eulerAngles();
    euler.y = rotationY;
    transform()->SetEulerAngles(euler);
}

void ShopCameraSimple::ToggleCustomize(bool state) {
    slide_.Kill(false);
    slide_ = engine::tween::LocalMoveX(transform(), state ? startX_ - 20.0f : startX_, 1.0f)
                 .SetUpdate(true);
}

}  // namespace Quorvale::Hub
