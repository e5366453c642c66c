#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Layout rebuilds. A rebuild of a rectangle computes sizes children first (horizontal), sets
// them parents first (horizontal), then the same for the vertical axis; it descends only
// through objects that carry layout components.
class LayoutRebuilder {
public:
    // Rebuilds the layout under `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Marks the layout around `rect` (up to its topmost enclosing layout group) for a rebuild
    // once before the next render.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the marked rebuilds (the frame loop does this before render). The result is that of
    // full rebuilds of the marked layouts, but only what the changes reach is laid out again:
    // the marked rectangles, the parents whose sizes they change, and the children those
    // parents resize.
    static void RunMarkedRebuilds();
    static bool HasMarkedRebuilds();
    static void Reset();
};

}  // namespace engine
