#pragma once

#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

namespace detail {

// A clipping area met on the way down: its placement and the area that encloses it.
struct Clip {
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int parent;  // index of the enclosing clip, -1 when none
};

struct Placed {
    Graphic* graphic;
    Matrix4x4 localToWorld;
    engine::Rect rect;
    int clip;  // innermost enclosing clip, -1 when none
};

// The graphics a sorting canvas draws, in draw order, with their placement, worked out top
// down in one pass (nested canvases that sort on their own are left to their own pass).
void CollectGraphics(const Transform* t, const Canvas* sorting, const Matrix4x4& parentToWorld,
                     const engine::Rect& parentRect, int clip, std::vector<Placed>& out,
                     std::vector<Clip>& clips);

}  // namespace detail
}  // namespace engine
