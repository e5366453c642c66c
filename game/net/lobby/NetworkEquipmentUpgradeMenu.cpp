/*
 * Replaces parts of the base upgrade window with text drawn from the item's NormalizedMultiplier.
 * SetItem and RefreshUI run the base version first and then write their own text, so the order
 * decides which text stays.
 */
#include "game/net/lobby/NetworkEquipmentUpgradeMenu.h"

#include <utility>

#include "engine/i18n/LocalizationManager.h"

namespace Tindrel::Networking {

std::string NetworkEquipmentUpgradeMenu::GetStatString() const {
    // Without an item the multiplier counts as 0. An item at 0.05 reads "+4.00%" and one at 0.5
    // reads "+40.0%".
    return GetStatString(CurrentItem ? CurrentItem->NormalizedMultiplier() : 0.0f);
}

void NetworkEquipmentUpgradeMenu::SetItem(std::shared_ptr<::BaseUpgradeItem> item) {
    EquipmentUpgradeMenu::SetItem(std::move(item));
    ShowStats();
}

void NetworkEquipmentUpgradeMenu::ShowStats() {
    if (auto* slot = CurrentItemSlot.Get()) slot->SetText(GetStatString());
}

void NetworkEquipmentUpgradeMenu::RefreshUI() {
    EquipmentUpgradeMenu::RefreshUI();
    if (!CurrentItem || CurrentItem->NormalizedMultiplier() < 1.0f) return;
    if (auto* text = LevelProgressText.Get())
        text->SetText(engine::LocalizationManager::GetTranslation("General/Complete"));
}

bool NetworkEquipmentUpgradeMenu::CanUpgrade() {
    return EquipmentUpgradeMenu::CanUpgrade() ||
           (CurrentItem && CurrentItem->NormalizedMultiplier() >= 1.0f);
}

void NetworkEquipmentUpgradeMenu::SetAscendedText() {
    if (auto* tier = CurrentTierObject.Get()) tier->SetActive(false);
}

}  // namespace Tindrel::Networking
