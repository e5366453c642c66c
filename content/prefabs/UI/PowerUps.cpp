// The harbour's power-up slot (see PowerUps.h).
#include "content/prefabs/UI/PowerUps.h"

#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/fitting/PowerUpOffer.h"
#include "game/ships/damage/PowerUpItemUI.h"

namespace content {

// Builds the slot switched off, hangs its components on one root object, fills their references
// and switches the root on last, so the item UI and the offer first become active with everything
// in place. The offer holds no picture or text itself: it reaches them through the item UI in
// `Slot`. Its two ids choose the power-up and the popup that sells it.
void PowerUps::PlaceSlot(engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* root = ui::Box(kSlot, parent, at, {120, 120});
    root->SetActive(false);
    engine::Image* face = root->AddComponent<engine::Image>();
    face->SetColor({0.16f, 0.2f, 0.28f, 1.0f});
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    auto* slot = root->AddComponent<Quorvale::PowerUp::PowerUpItemUI>();
    slot->_button = button;
    slot->_iconImage =
        ui::Panel("PowerUpSlotIcon", root->transform(), {0, 10}, {80, 80}, {1, 1, 1, 1});
    slot->_iconImage->SetRaycastTarget(false);
    engine::Image* fill = ui::Panel("PowerUpSlotFill", root->transform(), {0, -50}, {110, 12},
                                    {0.9f, 0.75f, 0.3f, 1.0f});
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Icon, fill and count take no raycasts, so a tap over them still reaches the face behind.
    fill->SetRaycastTarget(false);
    slot->_amountImage = fill;
    slot->_amountText = ui::Label("PowerUpSlotCount", root->transform(), {35, -25}, {50, 40}, 30);
    slot->_amountText->SetRaycastTarget(false);
    auto* offer = root->AddComponent<Quorvale::PowerUp::PowerUpOffer>();
    offer->Slot = slot;
    offer->PowerUpId = kPowerUp;
    offer->PopupMenu = Equipment::kPowerUpMenu;
    root->SetActive(true);
}

}  // namespace content
