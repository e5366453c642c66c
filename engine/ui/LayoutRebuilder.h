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
    // Marks the layout around `rect` (its topmost enclosing layout group) for a rebuild once
    // before the next render.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the marked rebuilds (the frame loop does this before render).
    static void RunMarkedRebuilds();
    static bool HasMarkedRebuilds();
    static void Reset();
};

}  // namespace engine
