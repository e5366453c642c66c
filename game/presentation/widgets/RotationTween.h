/*
 * Picks a rotation for each button notification and hands it to TweenTo, which turns the target
 * over fadeDuration. Click, exit and release go back to Rest, which depends on whether the button
 * is selected. Only OnSelected checks that the button is interactable.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Turns the button's target (local Euler degrees, the shortest way) by state. Pointer
// notifications act also on a non-interactable button.
class RotationTween : public ButtonBehaviour {
public:
    // The rotations start at zero, so a component left at its defaults turns its target to zero
    // local rotation whatever the state.
    engine::Vector3 normalRotation{};
    engine::Vector3 highlightedRotation{};
    engine::Vector3 pressedRotation{};
    engine::Vector3 disabledRotation{};
    engine::Vector3 SelectedRotation{};
    float fadeDuration = 0.1f;  // seconds
    engine::tween::Ease easetype = engine::tween::Ease::Linear;

    void OnInteractable(bool value) override { TweenTo(value ? Rest() : disabledRotation); }
    void OnSelected() override;
    void OnPointerClick(engine::PointerEventData&) override { TweenTo(Rest()); }
    void OnPointerDown(engine::PointerEventData&) override { TweenTo(pressedRotation); }
    void OnPointerEnter(engine::PointerEventData&) override { TweenTo(highlightedRotation); }
    void OnPointerExit(engine::PointerEventData&) override { TweenTo(Rest()); }
    void OnPointerUp(engine::PointerEventData&) override { TweenTo(Rest()); }

private:
    engine::Vector3 Rest() const;
    void TweenTo(const engine::Vector3& euler);
};

}  // namespace Quorvale::UI
