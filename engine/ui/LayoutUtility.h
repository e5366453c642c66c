#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement;

// Reads the combined layout sizes of a rectangle from the layout elements on its object:
// the highest priority with an opinion (a value >= 0) wins, ties take the largest value;
// preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // Min, preferred and flexible size along an axis with one look at the object's elements.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                         float& flexible);

    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Property property,
                                   float defaultValue);
};

}  // namespace engine
