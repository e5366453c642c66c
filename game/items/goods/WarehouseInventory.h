#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/items/goods/Inventory.h"

// The harbour warehouse grid: one single stack per goods kind, shown in TOTAL_TIERS rows built
// once from the row template under TierParent (with the warehouse list in kind order the cells
// show the kinds 1..20 row by row); without a row template it keeps the cells it was given. Its
// stack size is the profile's WarehouseStackSize plus StackBonusPerLevel per player level. It
// announces itself to the transfer screens when enabled and withdraws when disabled; SetAccountData
// writes it to the profile's warehouse.
class WarehouseInventory : public Inventory {
public:
    static constexpr int TOTAL_TIERS = 5;
    static int StackBonusPerLevel;  // extra stack size per player level

    engine::Template TierTemplate;  // a row: a WarehouseTierUI with its cells
    engine::Ref<engine::Transform> TierParent;
    bool uiInit = false;

    WarehouseInventory() { InventoryType = ::InventoryType::HubInventory; }

    int MaxWeight() override;
    void Initialize(const InventoryItemList& items) override;
    void ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) override;
    void DeductAmount(const InventoryItem& record, int amount) override;
    void DeductAmount(const InventoryItem& record, InventorySlot* cell, int amount) override;
    int GetAvailableSpaceLeft(ItemType kind) override;
    void SetAccountData() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadStackSize();

    bool rowsBuilt_ = false;
};
