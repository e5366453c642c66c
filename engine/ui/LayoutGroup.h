/*
 * Gives a layout group its settings, child list and totals per axis, and leaves the vertical input
 * step and the arrangement itself to subclasses. A subclass works out its totals, stores them with
 * SetLayoutInputForAxis and places the children through the protected helpers. The size getters
 * only return the stored totals, so they are current only after the input steps have run.
 */
#pragma once

#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Base of the layout groups: lays out the active children that do not ignore layout
// (`rectChildren`), inside the padding, aligned by `childAlignment`. Children it places are
// anchored to its top-left corner. It marks itself for a rebuild when enabled, disabled,
// resized, when its children change, and when its settings change.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // A LayoutElement at its default priority 1 therefore overrides these totals wherever it gives
    // a value of 0 or more.
    int layoutPriority() const override { return 0; }

    // Raw pointers as of the last horizontal input step; children added or removed since then are
    // not reflected.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetDirty();

    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const { return AnchorAlignment(childAlignment_, axis); }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    // A subclass that writes these fields directly bypasses SetProperty and has to call SetDirty
    // itself.
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    // Index 0 is horizontal and 1 vertical, like the axis arguments above.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// SetPadding needs this for the comparison in SetProperty; argument-dependent lookup finds it
// although it stands after the template.
inline bool operator==(const RectOffset& a, const RectOffset& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace engine
