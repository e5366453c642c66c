#include "engine/ui/Scrollbar.h"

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

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    grabOffset_ = Vector2::Zero();
    RectTransform* handle = handleRect_.Get();
    if (!handle || !IsInteractable()) return;
    Vector2 local;
    if (handle->ScreenPointToLocalPoint(e.position, local))
        grabOffset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect_.Get();
    if (!handle || !IsActive() || !IsInteractable()) return;
    auto* track = dynamic_cast<RectTransform*>(handle->parent());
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
