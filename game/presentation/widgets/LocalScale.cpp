/*
 * Chooses a scale for each button notification and tweens the target to it. Selection decides the
 * resting scale through Rest, and a press takes its scale from PressedScale. Pointer and selection
 * handlers need an interactable button, but OnInteractable does not, so that disabledScale can
 * still be reached.
 */
#include "game/presentation/widgets/LocalScale.h"

#include "engine/tween/TransformTweens.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

engine::Vector3 LocalScale::Rest() const {
    return UIButton && UIButton->Selected() ? SelectedScale : normalScale;
}
bool LocalScale::Interactable() const {
    return UIButton && UIButton->Interactable();
}

void LocalScale::TweenTo(const engine::Vector3& scale) {
    if (engine::Transform* t = Target.Get()) {
        engine::tween::Scale(t, scale, fadeDuration).SetEase(easetype).SetUpdate(true);
    }
}

// Returns pressedScale when scaleByPercentage is 1 or more; otherwise it measures the rectangle
// once and keeps the result in percentageScale.
engine::Vector3 LocalScale::PressedScale() {
    if (scaleByPercentage >= 1.0f) return pressedScale;
    // Later presses reuse the stored value, so a resized rectangle is measured again only after
    // percentageScale is set back to zero.
    if (percentageScale == engine::Vector3(0, 0, 0)) {
        // Without a rectangle there is nothing to measure: the plain pressed scale.
        if (!Rect) return pressedScale;
        const float p = scaleByPercentage;
        const float w = Rect->rect().width;
        const float h = Rect->rect().height;
        percentageScale = h > w ? engine::Vector3(p, p + (w / h) * (1 - p), 1)
                                : engine::Vector3(p + (h / w) * (1 - p), p, 1);
    }
    return percentageScale;
}

void LocalScale::OnInteractable(bool value) {
    TweenTo(value ? Rest() : disabledScale);
}
void LocalScale::OnSelected() {
    if (Graphic && Interactable()) TweenTo(Rest());
}
void LocalScale::OnPointerClick(engine::PointerEventData&) {
    if (Interactable()) TweenTo(Rest());
}
void LocalScale::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) TweenTo(PressedScale());
}
void LocalScale::OnPointerEnter(engine::PointerEventData&) {
    if (Interactable()) TweenTo(highlightedScale);
}
void LocalScale::OnPointerExit(engine::PointerEventData&) {
    if (Interactable()) TweenTo(Rest());
}
void LocalScale::OnPointerUp(engine::PointerEventData&) {
    if (Interactable()) TweenTo(Rest());
}

}  // namespace Quorvale::UI
