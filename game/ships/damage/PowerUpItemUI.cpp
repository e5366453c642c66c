/*
 * Drives one slot's widgets, each of which may be absent, and passes button presses on to OnClick.
 * The button listener lives from Awake to OnDestroy, so presses are not tied to enabling.
 */
#include "game/ships/damage/PowerUpItemUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::PowerUp {

void PowerUpItemUI::Awake() {
    if (_button) _button->onClick.AddListener(this, &PowerUpItemUI::OnButtonClick);
}

void PowerUpItemUI::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(this, &PowerUpItemUI::OnButtonClick);
}

void PowerUpItemUI::SetAmount(int current, int max) {
    if (_amountText) _amountText->SetText(std::to_string(current));
    if (_amountImage)
        _amountImage->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
}

void PowerUpItemUI::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (_iconImage) _iconImage->SetSprite(std::move(sprite));
}

}  // namespace Quorvale::PowerUp
