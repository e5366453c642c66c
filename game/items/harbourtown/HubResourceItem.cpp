/*
 * Shows one upgrade requirement as goods or as a treasure. The SetGoodsIcon overload called
 * decides which, by setting IsTreasure; SetActive reads that flag, so the icon has to be set first
 * for the button and frame to suit the line.
 */
#include "game/items/harbourtown/HubResourceItem.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/content/Database.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

void HubResourceItem::SetActive(bool open) {
    if (Checkmark) Checkmark->SetActive(!open);
    const bool pressable = IsTreasure && open;
    if (Button) Button->SetInteractableValue(pressable);
    if (Frame) Frame->SetActive(pressable);
}

void HubResourceItem::SetAmount(int current, int total) {
    if (!AmountText) return;
    // Only the held amount is coloured: 3 of 10 gives a red 3 and a plain "/10", and 10 of 10
    // counts as met and is green.
    AmountText->SetText((current < total ? "<color=red>" : "<color=green>") +
                        std::to_string(current) + "</color>/" + std::to_string(total));
}

void HubResourceItem::SetUpdating(int total) {
    // Written without colour tags, so a total of 5 reads as a plain 5/5.
    if (AmountText) AmountText->SetText(std::to_string(total) + "/" + std::to_string(total));
    if (Checkmark) Checkmark->SetActive(true);
}

void HubResourceItem::SetGoodsIcon(ItemType kind) {
    IsTreasure = false;
    Database* db = Database::Instance();
    Database::Item* item = db ? db->GetItem(kind) : nullptr;
    if (ItemIcon && item && item->Icon) ItemIcon->SetSprite(item->Icon->Sprite());
}

void HubResourceItem::SetGoodsIcon(::TreasureID treasure, bool collected) {
    // Set before the early return, so the line counts as a treasure even when its picture cannot
    // be found.
    IsTreasure = true;
    Database* db = Database::Instance();
    Database::TreasureQuest* quest = db ? db->GetTreasureQuest(treasure) : nullptr;
    if (!ItemIcon || !quest || !quest->TreasureData) return;
    // The found treasure's picture once collected, its hidden picture before (dimmed).
    const auto& picture =
        collected ? quest->TreasureData->RewardSprite : quest->TreasureData->HiddenSprite;
    ItemIcon->SetSprite(picture ? picture->Sprite() : nullptr);
    // White is set again for a collected treasure because the same image may have been dimmed
    // earlier.
    engine::Color tint = engine::Color::White();
    if (!collected) tint = {0.35f, 0.35f, 0.35f, 1.0f};
    ItemIcon->SetColor(tint);
}

void HubResourceItem::RemapReferences(const engine::CloneMap& map) {
    Checkmark = map.Remap(Checkmark);
    AmountText = map.Remap(AmountText);
    ItemIcon = map.Remap(ItemIcon);
    Button = map.Remap(Button);
    Frame = map.Remap(Frame);
}
