/*
 * Keeps a rectangle's anchored position and its transform's local position in step, in both
 * directions. Setters store the layout values and write the local position from them, while a
 * local pose written from elsewhere reaches OnLocalPoseChanged and becomes a new anchored
 * position. The flag pushing_ tells the two directions apart; synced_ and syncedParent_ reveal an
 * outdated pose, which is settled parents first before rect() or anchoredPosition() answers. Size
 * changes run down through the children and out to the UI components' hooks.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/detail/CollectGraphics.h"
#include "engine/ui/detail/LayoutComponents.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

RectTransform::RectTransform() {
    MarkRect();
}

// Reads the other's position through the accessor, so a pending pose there is settled first. The
// copy counts as synced to the other's parent only: under a different parent, EnsureSynced places
// it anew from the anchored position.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition()),
      syncedParent_(other.parent()),
      synced_(true) {
    MarkRect();
}

RectTransform::~RectTransform() = default;

Component* RectTransform::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* p = parent();
    if (!p) return nullptr;
    if (p != checkedParent_ || p->GetInstanceID() != checkedParentId_) {
        checkedParent_ = p;
        checkedParentId_ = p->GetInstanceID();
        parentRectTransform_ = RectTransform::Of(p);
    }
    return parentRectTransform_;
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = ParentRectTransform()) return p->rect();
    return {};
}

// Example: a parent spanning x from -100 to 100, anchors 0 and 1 and a pivot of 0.5 give the
// anchor 0.5, so the reference is -100 + 200 * 0.5 = 0.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor{Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
                         Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

void RectTransform::PushLocalPosition() const {
    const Vector2 ref = AnchorReference(ParentRect());
    const Vector3 current = localPosition();
    const Vector3 wanted{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, current.z};
    // Marked as synced before the early return, because a position that already matches is in step
    // too; otherwise each read would come back here.
    syncedParent_ = parent();
    synced_ = true;
    if (wanted.x == current.x && wanted.y == current.y) return;
    // While this flag is set, OnLocalPoseChanged leaves anchoredPosition_ alone, so the stored
    // value is not replaced by one recomputed with rounding.
    pushing_ = true;
    const_cast<RectTransform*>(this)->SetLocalPosition(wanted);
    pushing_ = false;
}

void RectTransform::OnLocalPoseChanged() {
    detail::UiRegistry::Moved(this);
    if (pushing_) return;
    // The written position wins here: a local x of 30 with the reference at 10 makes the anchored
    // x 20, and later parent changes keep that 20.
    const Vector2 ref = AnchorReference(ParentRect());
    const Vector3 p = localPosition();
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    syncedParent_ = parent();
    synced_ = true;
}

void RectTransform::EnsureSynced() const {
    // A new rectangle, or one parented without keeping its pose: the local position follows
    // the anchored position.
    if (!synced_ || syncedParent_ != parent()) {
        PushLocalPosition();
        RectChanged(true);
    }
}

// Parents go first because this rectangle's reference point is measured in the parent's rectangle,
// which must be current by then.
void RectTransform::EnsureChainSynced() const {
    if (const auto* p = ParentRectTransform()) p->EnsureChainSynced();
    EnsureSynced();
}

void RectTransform::ForceUpdateRectTransforms() const {
    EnsureChainSynced();
}

void RectTransform::RectChanged(bool sizeChanged) const {
    detail::UiRegistry::Moved(this);
    for (Transform* child : children()) {
        if (auto* rt = RectTransform::Of(child)) {
            // A child's size follows this one only where its anchors are apart.
            const bool stretches =
                rt->anchorMin_.x != rt->anchorMax_.x || rt->anchorMin_.y != rt->anchorMax_.y;
            // Done even when only the pivot changed: rect() has its origin at the pivot, so the
            // children's reference points shift although no size did. The child's position is
            // pushed before its own children are visited.
            rt->PushLocalPosition();
            rt->RectChanged(sizeChanged && stretches);
        }
    }
    if (!sizeChanged || !gameObject()) return;
    const detail::LayoutPass pass;  // the hooks may add or remove components
    for (UIBehaviour* b : detail::LayoutPass::Of(*this).uiBehaviours) {
        if (b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
}

// Settles any outdated pose with the old values before storing the new one. An equal value ends
// here, so no listener is told about a change that did not happen.
void RectTransform::SetField(Vector2& field, Vector2 v, bool moves, bool resizes) {
    EnsureChainSynced();
    if (v.x == field.x && v.y == field.y) return;
    field = v;
    if (moves) PushLocalPosition();
    RectChanged(resizes);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetField(anchorMin_, v, true, true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetField(anchorMax_, v, true, true);
}
void RectTransform::SetPivot(Vector2 v) {
    // The anchored position is kept, so the rectangle shifts around its pivot: with meeting
    // anchors and a width of 100, going from pivot 0.5 to 0 moves xMin from -50 to 0. The size
    // stays, hence no resize.
    SetField(pivot_, v, true, false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    // The pivot point stays where it is and the edges move around it, so this rectangle's own
    // local position needs no push.
    SetField(sizeDelta_, v, false, true);
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureChainSynced();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureChainSynced();
    anchoredPosition_ = v;
    PushLocalPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    const Vector3 p = localPosition();
    if (p.z != v.z) {
        // Only z is written, so the flag keeps the anchored x and y exactly as just set.
        pushing_ = true;
        SetLocalPosition({p.x, p.y, v.z});
        pushing_ = false;
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and holds the upper-right one. With size 100, pivot 0.5 and anchored
// x 20, offsetMin is -30; setting -10 gives an offset of 20, size 80 and anchored x 30, and
// offsetMax stays 70.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - (anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_));
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// The mirror case: the size grows by the offset and the pivot moves by its share of it, which
// holds the lower-left corner.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset =
        v - (anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_));
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, pivot_));
}

Rect RectTransform::rect() const {
    EnsureChainSynced();
    return RectInParent(ParentRect());
}

// Example: parent width 200, anchors 0 and 1 and a sizeDelta of -20 give a width of 180, and with
// pivot 0.5 an x of -90. A negative size is passed on unclamped.
Rect RectTransform::RectInParent(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

bool RectTransform::Contains(const Matrix4x4& m, const Rect& r, Vector2 screenPoint) {
    // Cheap rejection by the bounds of the drawn corners, then the exact test in local space.
    if (!detail::DrawnBounds(m, r).Contains(screenPoint)) return false;
    Vector2 local;
    if (!PlanePoint(m.Inverse(), screenPoint, local)) return false;
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (const Vector3& p : c) {
        xmin = Mathf::Min(xmin, p.x);
        xmax = Mathf::Max(xmax, p.x);
        ymin = Mathf::Min(ymin, p.y);
        ymax = Mathf::Max(ymax, p.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    EnsureChainSynced();
    return PlanePoint(worldToLocalMatrix(), screenPoint, localPoint);
}

// Maps two screen points, at depths 0 and 1, into local space and finds where the line through
// them crosses local z = 0. With a.z = 2 and b.z = 3, t is -2. A line parallel to the plane
// succeeds only if it lies in it; on failure localPoint is left untouched.
bool RectTransform::PlanePoint(const Matrix4x4& inv, Vector2 screenPoint, Vector2& localPoint) {
    // Interface space is screen space here: the point lies on the z = 0 plane of the rect.
    const Vector3 a = inv.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 b = inv.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 1.0f});
    const float dz = b.z - a.z;
    if (Mathf::Abs(dz) < 1e-6f) {
        if (Mathf::Abs(a.z) > 1e-4f) return false;
        localPoint = {a.x, a.y};
        return true;
    }
    const float t = -a.z / dz;
    localPoint = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Rect r = rect();
    return Contains(localToWorldMatrix(), r, screenPoint);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    const Rect parentRect = ParentRect();
    // Example: parent width 400, anchors 0.25 and 0.75 and a wanted size of 300 leave 300 - 200 =
    // 100 for sizeDelta.
    sd[i] = size - parentRect.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    EnsureChainSynced();
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
    Vector2 ap = anchoredPosition_;
    amin[axis] = anchor;
    amax[axis] = anchor;
    sd[axis] = size;
    // The pivot is measured from the chosen edge: for Right with inset 10, size 100 and pivot 0.5
    // it is -10 - 50 = -60, for Left 10 + 50 = 60.
    ap[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    const bool sizeChanged = amin.x != anchorMin_.x || amin.y != anchorMin_.y ||
                             amax.x != anchorMax_.x || amax.y != anchorMax_.y ||
                             sd.x != sizeDelta_.x || sd.y != sizeDelta_.y;
    // The fields are written together rather than through the setters, so children and listeners
    // see one change and no half-set rectangle.
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    PushLocalPosition();
    if (sizeChanged) RectChanged(true);
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace engine
