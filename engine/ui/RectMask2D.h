#pragma once

#include "engine/ui/ClippingArea.h"

namespace engine {

// Clips its children to its rectangle, with no graphic of its own needed (the usual viewport
// of a scroll view).
class RectMask2D : public ClippingArea {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace engine
