/*
 * Maps button notifications to one of five sprites and sets it on the button's image. Press and
 * hover have their own sprites, while click, release, exit and selection changes fall back to the
 * resting one, which depends on the selected flag.
 */
#include "game/presentation/widgets/SpriteSwap.h"

#include "engine/ui/Image.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

const std::shared_ptr<engine::Sprite>& SpriteSwap::Rest() const {
    return UIButton && UIButton->Selected() ? SelectedSprite : NormalSprite;
}
bool SpriteSwap::Live() const {
    return Graphic && UIButton && UIButton->Interactable();
}

void SpriteSwap::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = dynamic_cast<engine::Image*>(Graphic.Get())) image->SetSprite(sprite);
}

// Checks only the graphic, not Live(): a button being disabled is no longer interactable, so
// Live() would block DisabledSprite.
void SpriteSwap::OnInteractable(bool value) {
    if (Graphic) Show(value ? Rest() : DisabledSprite);
}
void SpriteSwap::OnSelected() {
    if (Live()) Show(Rest());
}
void SpriteSwap::OnPointerClick(engine::PointerEventData&) {
    if (Live()) Show(Rest());
}
void SpriteSwap::OnPointerDown(engine::PointerEventData&) {
    if (Live()) Show(PressedSprite);
}
void SpriteSwap::OnPointerEnter(engine::PointerEventData&) {
    if (Live()) Show(HighlightedSprite);
}
void SpriteSwap::OnPointerExit(engine::PointerEventData&) {
    if (Live()) Show(Rest());
}
void SpriteSwap::OnPointerUp(engine::PointerEventData&) {
    if (Live()) Show(Rest());
}

}  // namespace Quorvale::UI
