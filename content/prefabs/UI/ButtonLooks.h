#pragma once

// How a button of the harbour's pages reads its state: a button that cannot be pressed yet
// (nothing to forge, no gem ready) looks off, so the player is not left pressing it.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/ColorTint.h"
#include "game/presentation/widgets/LocalScale.h"
#include "game/presentation/widgets/UIButton.h"

namespace content::ui {

// The face of a button that is off: its own colour, darker and half see-through.
inline engine::Color OffFace(engine::Color face) {
    return {face.r * 0.45f, face.g * 0.45f, face.b * 0.45f, face.a * 0.6f};
}

// Hands `behaviour` to `button`: a button already set up hands its parts over now; one still to
// be set up does it then.
inline void AddLook(Quorvale::UI::UIButton& button, Quorvale::UI::ButtonBehaviour& behaviour) {
    button.buttonBehaviours.emplace_back(&behaviour);
    if (!button.Graphic()) return;
    behaviour.UIButton = &button;
    behaviour.Graphic = button.Graphic();
    behaviour.Target = button.Target();
    behaviour.Rect = button.Rect();
    behaviour.Text = button.Text();
    behaviour.Ini();
    behaviour.OnInteractable(button.Interactable());
}

// Gives `button` (a face image with its label, as LabelledButton makes it) the off look while
// it is not interactable, and its own colour while it is; a press darkens it a little.
inline void LooksOffWhenOff(Quorvale::UI::UIButton& button) {
    auto* image = button.gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    const engine::Color face = image->color();
    auto* tint = button.gameObject()->AddComponent<Quorvale::UI::ColorTint>();
    tint->normalColor = tint->highlightedColor = tint->SelectedColor = face;
    tint->pressedColor = {face.r * 0.8f, face.g * 0.8f, face.b * 0.8f, face.a};
    tint->disabledColor = OffFace(face);
    AddLook(button, *tint);
}

// Gives `button` (as LabelledButton makes it) the look of the shared menus' buttons: a press
// darkens and shrinks it, it fades to half while off, and it shows `chosen` while selected (the
// chosen one of a pair).
inline void PressLook(Quorvale::UI::UIButton& button, engine::Color chosen) {
    auto* image = button.gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    const engine::Color face = image->color();
    auto* tint = button.gameObject()->AddComponent<Quorvale::UI::ColorTint>();
    tint->normalColor = tint->highlightedColor = face;
    tint->SelectedColor = chosen;
    tint->pressedColor = {face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, face.a};
    tint->disabledColor = {face.r, face.g, face.b, face.a * 0.5f};
    AddLook(button, *tint);
    AddLook(button, *button.gameObject()->AddComponent<Quorvale::UI::LocalScale>());
}

}  // namespace content::ui
