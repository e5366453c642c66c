/*
 * Lets the player page through clones of the equipped sail, cannon and hull, held as a ring of
 * previous, current and next item. OnEnable fills the ring, the two side slots rotate it, and
 * SetItem redraws pictures and stats after a turn. SetItem, RefreshUI and OnUpgradeConfirm let
 * UpgradeMenuBase act first and then refresh what this menu adds.
 */
#include "game/items/upgrades/upgrademenus/EquipmentUpgradeMenu.h"

#include <cmath>
#include <string>

#include "engine/core/TextFormat.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Prototyping {

namespace {

// A clone of the profile's equipped item made from `data`; none when nothing of it is equipped.
std::shared_ptr<BaseUpgradeItem> EquippedClone(const std::shared_ptr<BaseUpgradeItemData>& data) {
    Account* account = Account::Instance();
    if (!account || !data) return nullptr;
    for (const auto& item : account->EquipedUpgradeItems) {
        // Matched by asset ID, not by pointer, and the first match wins. Working on a clone keeps
        // the menu's preview level off the equipped item.
        if (item && item->UpgradeItemData() && item->UpgradeItemData()->ID == data->ID) {
            auto clone = item->GetClone();
            clone->DoUpdate();
            return clone;
        }
    }
    return nullptr;
}

std::string Tr(const char* key) {
    return engine::LocalizationManager::GetTranslation(key);
}

// "+" and the whole part of the value, abbreviated, then "% " and the stat's name.
std::string Percent(float value, const char* stat) {
    // The fraction is dropped, not rounded: 99.9 shows as 99.
    return "+" +
           Quorvale::Utility::UtilityFunctions::AbbreviateMoney(
               static_cast<long long>(std::trunc(value))) +
           "% " + Tr(stat);
}

}  // namespace

void EquipmentUpgradeMenu::OnEnable() {
    UpgradeMenuBase::OnEnable();
    Database* db = Database::Instance();
    if (db) {
        PreviousItem = EquippedClone(db->Sail);
        CurrentItem = EquippedClone(db->Cannon);
        NextItem = EquippedClone(db->Hull);
    }
    if (auto* next = NextSlot.Get()) next->onClick.AddListener(this, [this] { SetNextItem(); });
    if (auto* previous = PreviousSlot.Get())
        previous->onClick.AddListener(this, [this] { SetPreviousItem(); });
    SetItem(CurrentItem);
}

void EquipmentUpgradeMenu::OnDisable() {
    if (auto* next = NextSlot.Get())
        next->onClick.RemoveListener(static_cast<const engine::Object*>(this));
    if (auto* previous = PreviousSlot.Get())
        previous->onClick.RemoveListener(static_cast<const engine::Object*>(this));
}

void EquipmentUpgradeMenu::SetNextItem() {
    // Cancelling comes before the turn, while CurrentItem is still the old item. Then Sail,
    // Cannon, Hull (previous, current, next) becomes Cannon, Hull, Sail, and three turns restore
    // the start. The local holds the old current item because the move after it overwrites that
    // slot.
    CancelUpgrade();
    auto current = std::move(CurrentItem);
    CurrentItem = std::move(NextItem);
    NextItem = std::move(PreviousItem);
    PreviousItem = std::move(current);
    SetItem(CurrentItem);
}

void EquipmentUpgradeMenu::SetPreviousItem() {
    CancelUpgrade();
    // The inverse turn: Sail, Cannon, Hull becomes Hull, Sail, Cannon.
    auto current = std::move(CurrentItem);
    CurrentItem = std::move(PreviousItem);
    PreviousItem = std::move(NextItem);
    NextItem = std::move(current);
    SetItem(CurrentItem);
}

void EquipmentUpgradeMenu::SetItem(std::shared_ptr<BaseUpgradeItem> item) {
    UpgradeMenuBase::SetItem(std::move(item));
    // A turn moves all three items, so all three pictures are redrawn; a slot whose item is not
    // equipped passes null.
    ShowPicture(CurrentItemSlot.Get(), CurrentItem.get());
    ShowPicture(NextSlot.Get(), NextItem.get());
    ShowPicture(PreviousSlot.Get(), PreviousItem.get());
    ShowStats();
}

void EquipmentUpgradeMenu::RefreshUI() {
    UpgradeMenuBase::RefreshUI();
    ShowStats();
}

void EquipmentUpgradeMenu::OnUpgradeConfirm() {
    UpgradeMenuBase::OnUpgradeConfirm();
    if (CurrentItem && CurrentItem->TotalTier % 5 == 0)
        ShowPicture(CurrentItemSlot.Get(), CurrentItem.get());
}

void EquipmentUpgradeMenu::ShowStats() {
    auto* slot = CurrentItemSlot.Get();
    if (!slot || !CurrentItem) return;
    int tier = CurrentItem->TotalTier;
    // With enough levels previewed for the next forge, the stats show the tier it would reach, one
    // step ahead at most.
    if (CurrentItem->Level >= CurrentItem->MaxLevel) ++tier;
    switch (CurrentItem->SlotNumber()) {
        case UpgradeSlot::Cannon:
            // At total tier 20 this is 15000 levels times 4, so 60000.
            slot->SetText(Percent(BaseUpgradeItem::CalculateTotalItemMultiplier(tier, -1),
                                  "Equipment/Damage"));
            break;
        case UpgradeSlot::Hull:
            slot->SetText(Percent(BaseUpgradeItem::CalculateTotalItemMultiplier(tier, -1),
                                  "Equipment/Health"));
            break;
        case UpgradeSlot::Sail:
            // Speed levels off toward 40: at total tier 20 it is (1 - e^-2) x 40, about 34.6. The
            // health part does not level off and is half of what a hull of that tier shows, 30000
            // at tier 20.
            slot->SetText("+" +
                          engine::TextFormat::ToString(
                              BaseUpgradeItem::CalculateTotalItemMultiplier(tier, 40), "F0") +
                          "% " + Tr("Equipment/Speed") + "\n" +
                          Percent(BaseUpgradeItem::CalculateTotalItemMultiplier(tier, -1) / 2.0f,
                                  "Equipment/Health"));
            break;
        default:
            break;
    }
}

}  // namespace Quorvale::Prototyping
