/*
 * Writes a row's title from the translated word and the stored tier number. SetTier does so at
 * once, and between Awake and OnDestroy each language change does it again.
 */
#include "game/items/goods/WarehouseTierUI.h"

#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/InventorySlot.h"

void WarehouseTierUI::RemapReferences(const engine::CloneMap& map) {
    TierText = map.Remap(TierText);
    // Taken by reference, so the list's own entries are replaced.
    for (auto& slot : InventorySlots) slot = map.Remap(slot);
}

void WarehouseTierUI::Awake() {
    EventManager::OnLanguageChanged.Add(this, &WarehouseTierUI::Localize);
}

void WarehouseTierUI::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &WarehouseTierUI::Localize);
}

void WarehouseTierUI::SetTier(int tier) {
    TierNumber = tier;
    Localize();
}

void WarehouseTierUI::Localize() {
    if (TierText) {
        TierText->SetText(engine::LocalizationManager::GetTranslation("General/Tier") + " " +
                          std::to_string(TierNumber));
    }
}
