/*
 * Turns a press into a handle-local offset from the reference point, or zero when the handle is
 * null, missed or cannot convert the point.
 */
#include "engine/ui/detail/HandleGrab.h"

#include "engine/ui/RectTransform.h"

namespace engine::detail {

Vector2 HandleGrabOffset(const RectTransform* handle, Vector2 pressPosition, Vector2 reference) {
    Vector2 local;
    if (handle && handle->ContainsScreenPoint(pressPosition) &&
        handle->ScreenPointToLocalPoint(pressPosition, local)) {
        return local - reference;
    }
    return Vector2::Zero();
}

}  // namespace engine::detail
