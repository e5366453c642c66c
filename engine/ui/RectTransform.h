#pragma once

#include <array>
#include <memory>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Canvas;
namespace detail {
class LayoutPass;
struct LayoutComponents;
}  // namespace detail

// The interface's transform: a rectangle placed by anchors in its parent's rectangle.
//
// - anchorMin / anchorMax: normalised points of the parent rectangle; apart, they stretch the
//   rectangle with the parent.
// - sizeDelta: the size minus the anchors' span (the size itself when the anchors meet).
// - pivot: the normalised point of the rectangle that the position refers to, and the origin
//   of `rect()`.
// - anchoredPosition: the pivot's offset from the anchor reference point (the anchors lerped
//   by the pivot), in the parent's units.
//
// The anchored position is what the rectangle keeps: when the parent's rectangle changes, or
// the object is parented without keeping its world pose, the local position follows it.
// Writing the local or world position (tweens, drag code) moves the anchored position.
class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    // The transform as a RectTransform, or null when it is a plain one (no cast).
    static RectTransform* Of(Transform* t) {
        return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The axis-aligned bounds of the world corners in x and y.
    Rect worldRect() const;
    // The rectangle in screen pixels (overlay and camera canvases draw world = screen here).
    Rect screenRect() const { return worldRect(); }
    // True when the screen point lies inside the rectangle (rotation honoured).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in this rectangle's local space (pivot origin); false when the rectangle
    // is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    // The size along an axis with the current anchors (sizeDelta adjusted).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends to one parent edge, `inset` from it, with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The canvas this rectangle is drawn by (nearest in the parents), or nullptr.
    Canvas* canvas() const;

    // Brings the local position (and the children's) in line with the anchored position after
    // a change of parent that kept the local pose. Called by the accessors; cheap when nothing
    // changed.
    void ForceUpdateRectTransforms() const;

    // For passes that walk a tree from its root down (hit tests, drawing): brings this one
    // in line with its (already current) parent only, and gives its local rectangle from the
    // parent's, without walking up the chain again.
    void SyncWithParent() const { EnsureSynced(); }
    Rect RectInParent(const Rect& parentRect) const;
    // True when the screen point lies in `localRect` drawn with `localToWorld`.
    static bool Contains(const Matrix4x4& localToWorld, const Rect& localRect, Vector2 screenPoint);

    Component* CloneInto(GameObject& target) const override;

protected:
    void OnLocalPoseChanged() override;

private:
    friend class detail::LayoutPass;
    static bool PlanePoint(const Matrix4x4& worldToLocal, Vector2 screenPoint, Vector2& local);
    Rect ParentRect() const;
    // The parent as a RectTransform (nullptr for none or a plain Transform), type-checked only
    // when the parent changes.
    const RectTransform* ParentRectTransform() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Sets an anchor, the pivot or the size; `moves`: the local position follows, `resizes`:
    // the rectangle's size may change.
    void SetField(Vector2& field, Vector2 v, bool moves, bool resizes);
    // Writes the local position from the anchored position.
    void PushLocalPosition() const;
    // Own rectangle changed: children follow, listeners hear it.
    void RectChanged(bool sizeChanged) const;
    void EnsureSynced() const;
    void EnsureChainSynced() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{};
    mutable const Transform* syncedParent_ = nullptr;
    mutable bool synced_ = false;
    mutable bool pushing_ = false;
    // The parent last type-checked by ParentRectTransform, by address and instance id (ids
    // are never reused, so a new object at the same address is noticed).
    mutable const Transform* checkedParent_ = nullptr;
    mutable int checkedParentId_ = 0;
    mutable const RectTransform* parentRectTransform_ = nullptr;
    // This object's layout components as sorted out by the current layout pass (not copied).
    mutable std::unique_ptr<detail::LayoutComponents> layoutComponents_;
};

}  // namespace engine
