/*
 * Turns left clicks and calls from code into onClick, both through one active-and-interactable
 * check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

}  // namespace engine
