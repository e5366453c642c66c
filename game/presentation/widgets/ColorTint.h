#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Tints the button's graphic by state. Every change is a tween on real time from the current
// colour; pointer notifications act only on an interactable button with a graphic.
class ColorTint : public ButtonBehaviour {
public:
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{1, 1, 1, 1};
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color SelectedColor{0.5f, 0.5f, 0.5f, 1};
    float fadeDuration = 0.1f;  // seconds
    engine::tween::Ease easetype = engine::tween::Ease::Linear;

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void PressedState();
    void UnpressedState();

protected:
    // The graphic this effect tints (the button's graphic; the label for TextColorTint).
    virtual engine::Graphic* Tinted() const { return Graphic.Get(); }
    // The colour a release returns to.
    virtual engine::Color ReleaseColor() const { return RestColor(); }
    engine::Color RestColor() const;
    void TweenTo(const engine::Color& color);
    bool Live() const;
};

}  // namespace Quorvale::UI
