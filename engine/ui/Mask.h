#pragma once

#include "engine/ui/ClippingArea.h"

namespace engine {

class Graphic;

// Clips its children to the graphic on its own object. Without a graphic it clips nothing.
// `showMaskGraphic` false keeps the graphic out of the picture; it still catches rays.
class Mask : public ClippingArea {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v);
    // The graphic on its object, or nullptr.
    Graphic* graphic() const;
    // Enabled with a graphic.
    bool MaskEnabled() const;
    bool Clips() const override { return MaskEnabled(); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
