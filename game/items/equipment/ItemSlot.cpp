/*
 * Switches a slot between showing an item and showing its empty state. UpdateItem falls back to
 * Reset when there is nothing drawable, so CurItem is either null or an item that had a sprite
 * when it was shown.
 */
#include "game/items/equipment/ItemSlot.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::Equipment {

void ItemSlot::RemapReferences(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    Glow = map.Remap(Glow);
    EmptyIcon = map.Remap(EmptyIcon);
    LevelContainer = map.Remap(LevelContainer);
    Level = map.Remap(Level);
}

void ItemSlot::Awake() {
    // Remembers the icon's own sprite for Reset, unless a default is already set.
    if (!defaultSprite && Icon) defaultSprite = Icon->sprite();
}

void ItemSlot::UpdateItem(const std::shared_ptr<ItemData>& item) {
    // A bare ItemData has no icon, so an empty slot's record ends here too.
    if (!item || !item->Icon || !item->Icon->Sprite()) {
        Reset();
        return;
    }
    if (Icon) Icon->SetSprite(item->Icon->Sprite());
    CurItem = item;
    if (LevelContainer) {
        // Level 0 hides the badge, though its text is still written.
        LevelContainer->SetActive(item->Level >= 1);
        if (Level) Level->SetText(std::to_string(item->Level));
    }
    if (Glow) Glow->gameObject()->SetActive(true);
    if (EmptyIcon) EmptyIcon->SetActive(false);
}

void ItemSlot::Reset() {
    if (Icon) Icon->SetSprite(defaultSprite);
    if (Glow) Glow->gameObject()->SetActive(false);
    if (EmptyIcon) EmptyIcon->SetActive(true);
    CurItem = nullptr;
    if (LevelContainer) LevelContainer->SetActive(false);
}

}  // namespace Quorvale::Equipment
