#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Scales the button's target by state (tweens on real time). With scaleByPercentage below 1 a
// press shrinks the shorter side by that share and the longer side by the same length.
class LocalScale : public ButtonBehaviour {
public:
    engine::Vector3 normalScale{1, 1, 1};
    engine::Vector3 highlightedScale{1, 1, 1};
    engine::Vector3 pressedScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 disabledScale{1, 1, 1};
    engine::Vector3 SelectedScale{0.9f, 0.9f, 0.9f};
    float scaleByPercentage = 1.0f;
    float fadeDuration = 0.1f;  // seconds
    engine::tween::Ease easetype = engine::tween::Ease::Linear;
    engine::Vector3 percentageScale{0, 0, 0};  // zero = not computed yet

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void PressedState() { TweenTo(pressedScale); }
    void UnpressedState() { TweenTo(normalScale); }
    // The scale a press goes to.
    engine::Vector3 PressedScale();

private:
    engine::Vector3 Rest() const;
    bool Interactable() const;
    void TweenTo(const engine::Vector3& scale);
};

}  // namespace Quorvale::UI
