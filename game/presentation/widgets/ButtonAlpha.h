/*
 * Listens to a button's interactable event and sets one of two colours on an image.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Recolours an image at once when a button's interactable state changes.
class ButtonAlpha : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<Quorvale::UI::UIButton> UIButton;
    engine::Color NotInteractableColor;
    engine::Color InteractableColor;

    void OnInteractable(bool value) {
        if (Image) Image->SetColor(value ? InteractableColor : NotInteractableColor);
    }

protected:
    void Awake() override {
        // Subscribing applies no colour here, so the image keeps its own until the event first
        // fires. Without a button nothing is subscribed.
        if (UIButton) UIButton->onInteractable.AddListener(this, &ButtonAlpha::OnInteractable);
    }
};

}  // namespace Quorvale::UI
