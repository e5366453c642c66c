/*
 * Finds the graphic that shapes the mask and decides whether clipping applies.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool v) {
    if (v == showMaskGraphic_) return;
    showMaskGraphic_ = v;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

Graphic* Mask::graphic() const {
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

bool Mask::MaskEnabled() const {
    // The qualified call matters: Mask's own Clips calls MaskEnabled, so a virtual call here would
    // recurse without end.
    return ClippingArea::Clips() && graphic() != nullptr;
}

}  // namespace engine
