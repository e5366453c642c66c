#include "engine/ui/Scrollbar.h"

#include "engine/ui/detail/HandleGrab.h"

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps_ > 1) v = Mathf::Round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    const float before = value();
    value_ = v;
    if (value() == before) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    numberOfSteps_ = n < 0 ? 0 : n;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const int a = axis();
    const float movement = value() * (1.0f - size_);
    Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
    if (reversed()) {
        mn[a] = 1.0f - movement - size_;
        mx[a] = 1.0f - movement;
    } else {
        mn[a] = movement;
        mx[a] = movement + size_;
    }
    handle->SetAnchorMin(mn);
    handle->SetAnchorMax(mx);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return e.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable();
}

bool Scrollbar::StepToward(Vector2 screenPoint) {
    RectTransform* handle = handleRect_.Get();
    if (!handle || handle->ContainsScreenPoint(screenPoint)) return false;
    Vector2 local;
    if (!handle->ScreenPointToLocalPoint(screenPoint, local)) return false;
    const int a = axis();
    // Below or left of the handle is toward the value's start unless the bar runs backwards.
    const bool before = local[a] < handle->rect().center()[a];
    const float step = before != reversed() ? -size_ : size_;
    // Keep four decimals so repeated steps land on round values.
    SetValue(Mathf::Round(Mathf::Clamp01(value_ + step) * 10000.0f) / 10000.0f);
    return true;
}

Routine Scrollbar::RepeatSteps(Vector2 screenPoint) {
    while (pressedNotDragging_ && StepToward(screenPoint)) co_await NextFrame();
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    pressedNotDragging_ = true;
    if (repeat_.IsRunning()) StopCoroutine(repeat_);
    repeat_ = StartCoroutine(RepeatSteps(e.pressPosition));
}

void Scrollbar::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    pressedNotDragging_ = false;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    pressedNotDragging_ = false;
    grabOffset_ = Vector2::Zero();
    RectTransform* handle = handleRect_.Get();
    if (!handle || !MayDrag(e)) return;
    // The grab point is where the press landed, not where the pointer is once it has moved
    // (without a threshold the drag begins on the first move, already past the press).
    // A press beside the handle grabs its centre, so the handle jumps under the pointer.
    grabOffset_ = detail::HandleGrabOffset(handle, e.pressPosition, handle->rect().center());
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect_.Get();
    if (!handle || !MayDrag(e)) return;
    auto* track = RectTransform::Of(handle->parent());
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float handleLength = r.size()[a] * size_;
    const float travel = r.size()[a] - handleLength;
    if (travel <= 0.0f) return;
    const float corner = local[a] - grabOffset_[a] - handleLength * 0.5f - r.min()[a];
    float v = Mathf::Clamp01(corner / travel);
    if (reversed()) v = 1.0f - v;
    SetValue(v);
}

}  // namespace engine
