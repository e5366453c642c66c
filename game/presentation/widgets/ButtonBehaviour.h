#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {

class UIButton;

// The base of every per-state button effect (tint, scale, sound...). The button hands it its
// graphic, target, rectangle and label, then notifies it of state changes and of the pointer
// notifications its settings opt into (the selected notification always). Every hook does
// nothing here.
class ButtonBehaviour : public engine::Behaviour {
public:
    // Which notifications the behaviour receives.
    struct ButtonSettings {
        bool UseInteractable = true;
        bool UsePointerClick = true;
        bool UsePointerDown = true;
        bool UsePointerEnter = true;
        bool UsePointerExit = true;
        bool UsePointerUp = true;
    };

    Quorvale::UI::UIButton* UIButton = nullptr;  // plain reference to the driving button
    engine::Ref<engine::Graphic> Graphic;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::Text> Text;
    ButtonSettings advancedSettings;

    virtual void Ini() {}
    virtual void OnInteractable(bool value) {}
    virtual void OnSelected() {}
    virtual void OnPointerClick(engine::PointerEventData& data) {}
    virtual void OnPointerDown(engine::PointerEventData& data) {}
    virtual void OnPointerEnter(engine::PointerEventData& data) {}
    virtual void OnPointerExit(engine::PointerEventData& data) {}
    virtual void OnPointerUp(engine::PointerEventData& data) {}
};

}  // namespace Quorvale::UI
