/*
 * Combines what the live layout elements on one object report into a single size.
 * GetLayoutProperty does this for one property, and the min, preferred and flexible getters are
 * built on it; GetSizes takes all three in one walk over the elements. Both paths have to keep the
 * same selection rule, because the rebuilder compares sizes from GetSizes while other callers may
 * use the single getters.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/detail/LayoutComponents.h"

namespace engine {

namespace {

float MinOf(const ILayoutElement& e, int axis) {
    return axis == 0 ? e.minWidth() : e.minHeight();
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property,
                                       float defaultValue) {
    // Without a rectangle or an object the result is 0, not defaultValue.
    if (!rect || !rect->gameObject()) return 0.0f;
    detail::LayoutPass pass;
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (const auto& entry : detail::LayoutPass::Of(*rect).elements) {
        if (!entry.Live()) continue;
        const ILayoutElement* e = entry.item;
        const int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        const float v = property(*e);
        // Skipped before maxPriority is raised, so an element without an opinion does not block
        // lower priorities. With 120 at priority 0 and -1 at priority 1 the result is 120; were
        // the second value 50, it would be 50, though smaller. The order of the elements does not
        // matter.
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    min = preferred = flexible = 0.0f;
    if (!rect || !rect->gameObject()) return;
    // The same rule as GetLayoutProperty, for the three sizes at once.
    struct Pick {
        // Each size keeps its own winning priority, so min may come from one element and preferred
        // from another.
        float value = 0.0f;
        int priority = std::numeric_limits<int>::min();
        void Offer(float v, int p) {
            if (p < priority || v < 0.0f) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } mn, pref, flex;
    detail::LayoutPass pass;
    for (const auto& entry : detail::LayoutPass::Of(*rect).elements) {
        if (!entry.Live()) continue;
        const ILayoutElement* e = entry.item;
        const int p = e->layoutPriority();
        mn.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
        pref.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
        flex.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
    min = mn.value;
    // Min and preferred are picked separately and can cross: a min of 100 with a preferred of 60
    // gives 100. Flexible is not raised this way.
    preferred = Mathf::Max(min, pref.value);
    flexible = flex.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    // Property is a plain function pointer, which only a lambda without captures converts to, so
    // the axis is chosen outside the lambdas.
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return MinOf(e, 0); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return MinOf(e, 1); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
