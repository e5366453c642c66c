/*
 * Maps button notifications to a target colour and sends it through TweenTo. Interactability
 * changes need only a graphic, whereas pointer and selection notifications must also pass Live.
 * PressedState and UnpressedState skip that check and can tint a non-interactable button.
 */
#include "game/presentation/widgets/ColorTint.h"

#include "engine/tween/UiTweens.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

engine::Color ColorTint::RestColor() const {
    return UIButton && UIButton->Selected() ? SelectedColor : normalColor;
}

bool ColorTint::Live() const {
    return Tinted() && UIButton && UIButton->Interactable();
}

void ColorTint::TweenTo(const engine::Color& color) {
    if (engine::Graphic* g = Tinted()) {
        engine::tween::ColorTo(g, color, fadeDuration).SetEase(easetype).SetUpdate(true);
    }
}

void ColorTint::OnInteractable(bool value) {
    // Live is not asked here, since it would block the change to disabledColor once the button is
    // non-interactable.
    if (Tinted()) TweenTo(value ? RestColor() : disabledColor);
}
void ColorTint::OnSelected() {
    if (Live()) TweenTo(RestColor());
}
void ColorTint::OnPointerClick(engine::PointerEventData&) {
    if (Live()) TweenTo(RestColor());
}
void ColorTint::OnPointerDown(engine::PointerEventData&) {
    if (Live()) TweenTo(pressedColor);
}
void ColorTint::OnPointerEnter(engine::PointerEventData&) {
    if (Live()) TweenTo(highlightedColor);
}
void ColorTint::OnPointerExit(engine::PointerEventData&) {
    if (Live()) TweenTo(RestColor());
}
void ColorTint::OnPointerUp(engine::PointerEventData&) {
    // Goes through ReleaseColor, so a subclass can change where a release ends without affecting
    // click or exit.
    if (Live()) TweenTo(ReleaseColor());
}
void ColorTint::PressedState() {
    TweenTo(pressedColor);
}
void ColorTint::UnpressedState() {
    TweenTo(RestColor());
}

}  // namespace Quorvale::UI
