#pragma once

#include "engine/core/Vector3.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Pulses the target's scale around its starting scale while the button is idle and
// interactable; a press or hover stops the pulse where it is, leaving the button fades it back
// in (real time).
class YoyoScale : public ButtonBehaviour {
public:
    engine::Vector3 NormalScale{0.3f, 0.3f, 0.3f};
    engine::Vector3 SelectedScale{0.1f, 0.1f, 0.1f};
    float speed = 1.0f;
    float fadeInSpeed = 0.1f;  // share of the pulse gained per second
    bool disableScale = false;
    engine::Vector3 defaultScale{};
    engine::Vector3 workingScale{};
    float fadeTime = 1.0f;
    bool pulse = true;

    void Ini() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override { Stop(); }
    void OnPointerEnter(engine::PointerEventData&) override { Stop(); }
    void OnPointerExit(engine::PointerEventData&) override { pulse = true; }

private:
    void Stop() {
        pulse = false;
        fadeTime = 0.0f;
    }
};

}  // namespace Quorvale::UI
