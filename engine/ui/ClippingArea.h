#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the components that clip what lies under them to their own rectangle (Mask,
// RectMask2D). While one clips, hit tests of the graphics on its object and below it count
// only inside its rectangle, so a row scrolled out of a view no longer takes a tap meant for
// what lies beneath. Nested areas clip to the intersection.
class ClippingArea : public UIBehaviour {
public:
    // Clips now: enabled on an active object with a rectangle (and, for a Mask, a graphic).
    virtual bool Clips() const;
    // True when the screen point lies in its rectangle, or when it does not clip (screen-space
    // canvases; the event system also tests world-space ones through their camera).
    bool IsRaycastLocationValid(Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
