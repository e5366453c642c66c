#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Keeps the target turning every frame by the record of the button's state (a fixed step per
// frame), or holds it at the record's world rotation when that record is off.
class ContinuingRotation : public ButtonBehaviour {
public:
    struct RotaionInfo {
        bool Enable = false;
        engine::Vector3 Rotation{};  // Euler degrees
    };
    RotaionInfo Normal, Pressed, Disabled, Selected;
    bool pressed = false;

    const RotaionInfo& Current() const {
        if (UIButton && !UIButton->Interactable()) return Disabled;
        if (pressed) return Pressed;
        if (UIButton && UIButton->Selected()) return Selected;
        return Normal;
    }

    void Update() override {
        engine::Transform* t = Target.Get();
        if (!t) return;
        const RotaionInfo& info = Current();
        if (info.Enable)
            t->Rotate(info.Rotation);
        else
            t->SetRotation(engine::Quaternion::Euler(info.Rotation));
    }
    void OnPointerClick(engine::PointerEventData&) override { pressed = false; }
    void OnPointerDown(engine::PointerEventData&) override { pressed = true; }
    void OnPointerEnter(engine::PointerEventData&) override { pressed = false; }
    void OnPointerExit(engine::PointerEventData&) override { pressed = false; }
    void OnPointerUp(engine::PointerEventData&) override { pressed = false; }
};

}  // namespace Quorvale::UI
