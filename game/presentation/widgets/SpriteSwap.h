#pragma once

#include <memory>

#include "engine/core/Sprite.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Swaps the sprite of the button's image by state, at once. The graphic must be an image;
// another graphic is left alone.
class SpriteSwap : public ButtonBehaviour {
public:
    std::shared_ptr<engine::Sprite> NormalSprite;
    std::shared_ptr<engine::Sprite> HighlightedSprite;
    std::shared_ptr<engine::Sprite> PressedSprite;
    std::shared_ptr<engine::Sprite> DisabledSprite;
    std::shared_ptr<engine::Sprite> SelectedSprite;

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    const std::shared_ptr<engine::Sprite>& Rest() const;
    bool Live() const;
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace Quorvale::UI
