/*
 * Maps a value in a minimum to maximum range onto the anchors of a fill and a handle, and maps
 * pointer positions back to a value. Set clamps, stores, redraws and optionally notifies, while
 * UpdateVisuals derives the anchors from the normalised value. A press records the grab offset
 * that later drags subtract, so OnPointerDown has to come before OnDrag.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/detail/HandleGrab.h"

namespace engine {

namespace {

// Stretches or places a rectangle between two normalised points along an axis.
void SetAnchorsAlong(RectTransform* r, int axis, float from, float to) {
    // Only the given axis changes. Equal `from` and `to` pin the rectangle to a point, so it keeps
    // its own size there.
    Vector2 mn = r->anchorMin(), mx = r->anchorMax();
    mn[axis] = from;
    mx[axis] = to;
    r->SetAnchorMin(mn);
    r->SetAnchorMax(mx);
}

}  // namespace

float Slider::ClampValue(float v) const {
    v = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? Mathf::Round(value_) : value_;
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // Compared after clamping and rounding, so a drag that stays on the same whole number raises
    // no event.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(clamped);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has moved: 5 in
    // 0..10 sits at 0.5, but after the minimum becomes 4 it sits at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no proportion to compute and reads as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without raising a change event.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        // At 0.25 a reversed fill covers 0.75..1 and the handle sits at 0.75; otherwise the fill
        // covers 0..0.25.
        reversed() ? SetAnchorsAlong(fill, a, 1.0f - n, 1.0f) : SetAnchorsAlong(fill, a, 0.0f, n);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        const float at = reversed() ? 1.0f - n : n;
        SetAnchorsAlong(handle, a, at, at);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value spans: the handle's or the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (handleRect_ && handleRect_->parent()) {
        area = RectTransform::Of(handleRect_->parent());
    } else if (fillRect_ && fillRect_->parent()) {
        area = RectTransform::Of(fillRect_->parent());
    }
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0.0f) return;
    // On an area 200 long starting at -100, a pointer at 20 with a grab offset of 10 gives (20 -
    // 10 + 100) / 200 = 0.55, or 0.45 when reversed.
    float n = Mathf::Clamp01((local[a] - grabOffset_[a] - r.min()[a]) / size);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // A press on the handle keeps the grabbed point under the pointer; the handle's pivot sits
    // at the value's point, off by its anchored position.
    RectTransform* handle = handleRect_.Get();
    // Must be set before UpdateDrag, which subtracts it; otherwise the offset of the previous
    // press would shift the value.
    grabOffset_ =
        handle ? detail::HandleGrabOffset(handle, e.pressPosition, -handle->anchoredPosition())
               : Vector2::Zero();
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each move, so a slider that stops being interactable mid-drag stops following the
    // pointer.
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace engine
