#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

namespace detail {

// Where a press landed on a draggable handle, as an offset in the handle's local space from
// `reference` (the handle-local point that the control places at its value). Dragging by
// the pointer minus this offset keeps the grabbed point under the pointer. A press beside the
// handle (or no handle) grabs nothing: the offset is zero and the handle jumps to the pointer.
Vector2 HandleGrabOffset(const RectTransform* handle, Vector2 pressPosition, Vector2 reference);

}  // namespace detail
}  // namespace engine
