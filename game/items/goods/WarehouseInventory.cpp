/*
 * Holds the harbour stock in curItems and leaves the stack arithmetic to InventoryBehaviour, which
 * is given MaxWeight as the limit. Enabling announces the grid and reads the base stack size; the
 * first Initialize reads it too and builds the tier rows before the base class gets the items.
 * ReceiveItem and DeductAmount change curItems and redraw, while SetAccountData copies the result
 * to the profile.
 */
#include "game/items/goods/WarehouseInventory.h"

#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/items/goods/WarehouseTierUI.h"

decltype(WarehouseInventory::StackBonusPerLevel) WarehouseInventory::StackBonusPerLevel = 5;
// The reset repeats the starting value above, so the two must be changed together.
SALTREIGN_RESET_STATIC(WarehouseInventory::StackBonusPerLevel,
                       WarehouseInventory::StackBonusPerLevel = 5);

void WarehouseInventory::RemapReferences(const engine::CloneMap& map) {
    Inventory::RemapReferences(map);
    TierParent = map.Remap(TierParent);
}

void WarehouseInventory::OnEnable() {
    WarehouseEvents::RegisterWarehouseInventory(this);
    ReadStackSize();
}

void WarehouseInventory::OnDisable() {
    Inventory::OnDisable();
    WarehouseEvents::UnregisterWarehouseInventory(this);
}

void WarehouseInventory::ReadStackSize() {
    maxWeight = ItemsProfile::Get().WarehouseStackSize();
}

int WarehouseInventory::MaxWeight() {
    // Worked out on every call, so a new player level counts at once: a base of 50 at level 3
    // gives 50 + 3 x 5 = 65.
    return maxWeight + ItemsProfile::Get().Level() * StackBonusPerLevel;
}

void WarehouseInventory::Initialize(const InventoryItemList& items) {
    if (!uiInit) {
        uiInit = true;
        ReadStackSize();
    }
    if (!rowsBuilt_ && TierTemplate) {
        rowsBuilt_ = true;
        // The cells given beforehand are dropped, so the list holds those of the new rows alone.
        InventorySlots.clear();
        engine::Transform* parent = TierParent ? TierParent.Get() : transform();
        for (int tier = 1; tier <= TOTAL_TIERS; ++tier) {
            engine::GameObject* row = engine::Object::Instantiate(TierTemplate, parent);
            auto* ui = row ? row->GetComponent<WarehouseTierUI>() : nullptr;
            if (!ui) continue;
            ui->SetTier(tier);
            // Rows are appended in tier order, so with four cells a row, tier 2 starts at index 4.
            for (const auto& slot : ui->InventorySlots) InventorySlots.push_back(slot);
        }
        // The rows' container lays them out anew.
        if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // Comes last so that the base class finds the finished cell list.
    Inventory::Initialize(items);
}

void WarehouseInventory::ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) {
    success = false;
    // Starts as the whole amount, so a refused call hands everything back.
    amountBack = amount;
    if (kind == ItemType::None || kind == ItemType::COUNT || amount <= 0) return;
    InventoryBehaviour::AddInventoryItem(curItems, kind, amount, MaxWeight(), false, 0, success,
                                         amountBack);
    if (amountBack < amount) RedrawSlots();
}

void WarehouseInventory::DeductAmount(const InventoryItem& record, int amount) {
    // Just the record's kind is used; the stock itself is found in curItems.
    InventoryBehaviour::DeductInventoryItem(curItems, record.Type, amount, false);
    RedrawSlots();
}

void WarehouseInventory::DeductAmount(const InventoryItem& record, InventorySlot*, int amount) {
    DeductAmount(record, amount);
}

int WarehouseInventory::GetAvailableSpaceLeft(ItemType kind) {
    if (kind == ItemType::None || kind == ItemType::COUNT) return 0;
    return InventoryBehaviour::GetAvailableSpaceLeft(curItems, kind, false, MaxWeight(), 0);
}

void WarehouseInventory::SetAccountData() {
    InventoryItemList copy;
    for (const auto& item : curItems) {
        // Empty entries are left out, so positions in the saved list can differ from those in
        // curItems.
        if (item) copy.push_back(Stack(item->Type, item->Amount));
    }
    ItemsProfile::Get().SetGoods(::InventoryType::HubInventory, std::move(copy));
}
