/*
 * Answers whether a point passes this area's rectangle, and keeps the area in the registry between
 * OnEnable and OnDisable.
 */
#include "engine/ui/ClippingArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

bool ClippingArea::Clips() const {
    return IsActive() && rectTransform() != nullptr;
}

bool ClippingArea::IsRaycastLocationValid(Vector2 screenPoint) const {
    // An area that does not clip must let every point through.
    if (!Clips()) return true;
    return rectTransform()->ContainsScreenPoint(screenPoint);
}

void ClippingArea::OnEnable() {
    detail::UiRegistry::Add(this);
}

void ClippingArea::OnDisable() {
    detail::UiRegistry::Remove(this);
}

}  // namespace engine
