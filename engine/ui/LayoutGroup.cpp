/*
 * Gathers the children to lay out, stores the totals a subclass works out, and places children at
 * an offset from the left or top edge. The child list is filled in the horizontal input step and
 * then reused, so that step has to come before anything that reads the list. Changes to settings,
 * size or children queue a rebuild instead of moving anything at once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/detail/LayoutComponents.h"

namespace engine {

namespace {

bool IgnoresLayout(const RectTransform& rect) {
    for (const auto& i : detail::LayoutPass::Of(rect).ignorers) {
        if (i.Live() && i.item->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& p) {
    SetProperty(padding_, p);
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    SetProperty(childAlignment_, a);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    detail::LayoutPass pass;
    for (Transform* child : self->children()) {
        auto* rt = RectTransform::Of(child);
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

// Leading padding plus the aligned share of the spare room. With 200 available, padding 10 on both
// sides and content of 100, 120 is required and 80 is spare; an alignment of 0.5 starts at 10 + 40
// = 50. Content that is too large makes the surplus negative, so with that alignment it overflows
// on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    if (!rect) return;
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    if (!rect) return;
    rect->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // Still enabled-looking to IsActive during the hook: mark directly.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // The rebuilder ignores marks while it is rebuilding, so a resize during a rebuild does not
    // queue another one.
    SetDirty();
}
void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

}  // namespace engine
