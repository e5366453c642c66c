/*
 * Scrolls a content rectangle inside a view by dragging, wheel, scrollbars or code. UpdateBounds
 * measures both in the view's space, and CalculateOffset tells from these bounds how far the
 * content must move to cover the view again, so bounds have to be refreshed before offsets are
 * taken. The input handlers move the content directly, while LateUpdate adds inertia and the
 * elastic return, measures the drag speed, and reports changes to scrollbars and listeners.
 * Scrollbars are linked both ways: their events set the normalized position, and updates back to
 * them are silent.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate refresh the scrollbars without raising onValueChanged, since there
    // is no earlier state to compare with.
    hasPrev_ = false;
    Listen(horizontalScrollbar_.Get(), 0, true);
    Listen(verticalScrollbar_.Get(), 1, true);
}

void ScrollRect::OnDisable() {
    Listen(horizontalScrollbar_.Get(), 0, false);
    Listen(verticalScrollbar_.Get(), 1, false);
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::Listen(Scrollbar* scrollbar, int axis, bool on) {
    if (!scrollbar) return;
    auto handler = axis == 0 ? &ScrollRect::SetHorizontalNormalizedPosition
                             : &ScrollRect::SetVerticalNormalizedPosition;
    // Removing first keeps one listener however often the view is enabled.
    scrollbar->onValueChanged.RemoveListener(this, handler);
    const bool axisAllowed = axis == 0 ? horizontal_ : vertical_;
    if (on && axisAllowed) scrollbar->onValueChanged.AddListener(this, handler);
}

void ScrollRect::LinkScrollbar(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis) {
    // The old scrollbar has to be released before the slot is overwritten, or it would go on
    // moving this content.
    Listen(slot.Get(), axis, false);
    slot = scrollbar;
    if (isActiveAndEnabled()) Listen(scrollbar, axis, true);
    if (content_) {
        UpdateBounds();
        UpdateScrollbars(CalculateOffset(Vector2::Zero()));
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Scrollbar* bars[2] = {horizontalScrollbar_.Get(), verticalScrollbar_.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // Example: a view of 200 over content of 800 gives a handle of 0.25; pulled 50 past the
        // edge it is (200 - 50) / 800 = 0.1875.
        const float contentSize = contentBounds_.size()[axis];
        // Content pulled past an edge shows less of itself: the handle shrinks.
        bar->SetSize(contentSize > 0.0f
                         ? Mathf::Clamp01((viewBounds_.size()[axis] - Mathf::Abs(offset[axis])) /
                                          contentSize)
                         : 1.0f);
        // With a notification the scrollbar would call back into SetNormalizedPosition, which can
        // move the content and stop its velocity.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport_.Get();
    return v ? v : rectTransform();
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content_.Get();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the view's space.
    const auto corners = c->GetWorldCorners();
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn{Mathf::Infinity, Mathf::Infinity},
        mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& w : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(w);
        mn = Vector2::Min(mn, {p.x, p.y});
        mx = Vector2::Max(mx, {p.x, p.y});
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector2 size = mx - mn;
    Vector2 center = (mn + mx) * 0.5f;
    const Vector2 pivot = c->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Example: a view from -100 to 100 and content from 0 to 100 with pivot 1 leave an
            // excess of 100; the centre goes from 50 to 0 and the padded box fills the view, so
            // this content counts as lying at rest.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction for content moved by delta. With a view from -100 to 100 and content from
// -100 to 300, a delta of 30 opens a gap at the left and yields -30. UpdateBounds pads content to
// at least the view's size, so at most one side of an axis has a gap; the 0.001 margin ignores
// rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min;
    Vector2 mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max.x - mx.x;
        const float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max.y - mx.y;
        const float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Maps an overshoot to a distance that grows ever more slowly and stays below the view size. In a
// view of 200, an overshoot of 100 becomes (1 - 1 / 1.275) * 200, about 43. The sign is kept, and
// an empty view returns 0 before the division.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (Mathf::Abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing alone stops gliding content, before any drag has begun.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    // A drag is measured from these two starting values rather than summed up per event, so
    // corrections at the edges do not build up and the content stays tied to the pointer.
    viewRect()->ScreenPointToLocalPoint(e.position, pointerStartLocal_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive() || !content_)
        return;
    Vector2 local;
    if (!viewRect()->ScreenPointToLocalPoint(e.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The full correction was just applied; this gives part of it back. Pulled 100
                // past an edge of a 200 view, the content rests about 43 past it. Clamped content
                // stays at the edge.
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // With a single scrolling axis the stronger wheel direction drives it, so a vertical wheel
        // also moves a horizontal view.
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    // Unscaled time keeps the movement going while the game's time is slowed or stopped.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (dt > 0.0f && !dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // Wheel input in this frame triples the smoothing time, so the spring pulls back
                // more gently against the wheel.
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, smoothTime, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: with a rate of 0.25
                // the speed halves in 0.5 s, in one step or in many. Below one unit per second it
                // is set to zero, so the glide ends.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // prevPosition_ still holds the last recorded position, as it is updated further down.
        // Blending, with a weight of 0.2 at dt = 0.02, evens out jerky pointer input before the
        // release hands this speed to the inertia.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Read before the listeners run, so content moved by a listener is noticed as a change in the
    // next frame.
    const Vector2 now = c->anchoredPosition();
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        now != prevPosition_) {
        UpdateScrollbars(CalculateOffset(Vector2::Zero()));
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = now;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // Nothing to scroll: dividing by a difference near zero is avoided, and the answer is one end
    // or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    }
    // Example: view -100 to 100 and content -500 to 100 give 400 / 400 = 1, the upper end; content
    // -100 to 500 gives 0.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    // Pending layout could still change the content's size, and the position would then be worked
    // out from old bounds.
    LayoutRebuilder::RunMarkedRebuilds();
    UpdateBounds();
    // Example: content from -500 to 100 in a view from -100 to 100 hides 400; a value of 0.25
    // wants its lower edge at -200, so the anchored position rises by 300. Content that fits was
    // padded to the view's size and hides 0.
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    const float wanted = anchored[axis] + contentMin - contentBounds_.min[axis];
    // Differences up to 0.01 are ignored, so a value that is already in effect does not stop the
    // running velocity.
    if (Mathf::Abs(anchored[axis] - wanted) > 0.01f) {
        anchored[axis] = wanted;
        c->SetAnchoredPosition(anchored);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace engine
