#pragma once

#include "engine/core/GameObject.h"
#include "game/items/goods/Inventory.h"

// The cargo grid: the ship's goods in stacks of the cargo's stack size, at most the cargo's
// slot count of them (both from the profile's current ship), with the overflow rule of the
// goods lists. A grid of the cargo (InventoryType ShipInventory) announces itself to the
// transfer screens when enabled and withdraws when disabled; SetAccountData writes it to the
// profile's cargo. Shown for an enemy's hold (InventoryType EnemyShip) it announces nothing,
// writes nothing and takes as many stacks as it has cells.
class ShipInventory : public Inventory {
public:
    ShipInventory() { InventoryType = ::InventoryType::ShipInventory; }

    int MaxWeight() override;
    void ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) override;
    void DeductAmount(const InventoryItem& record, int amount) override;
    void DeductAmount(const InventoryItem& record, InventorySlot* cell, int amount) override;
    int GetAvailableSpaceLeft(ItemType kind) override;
    int GetMaxSlotsCount() override;
    void SetAccountData() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
