#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/items/goods/Inventory.h"

// The cargo grid: the ship's goods in stacks of the cargo's stack size, at most the cargo's
// slot count of them (both from the profile's current ship), with the overflow rule of the
// goods lists. With a slot template it makes its cells under SlotParent up to the balance
// asset's largest cargo (ShipInventorySpace.Max), keeping those it has; only the first
// GetMaxSlotsCount cells are shown, and every Initialize sets that anew from the current ship.
// A grid of the cargo (InventoryType ShipInventory) announces itself to the transfer screens
// when enabled and withdraws when disabled; SetAccountData writes it to the profile's cargo.
// Shown for an enemy's hold (InventoryType EnemyShip) it announces nothing, writes nothing and
// takes as many stacks as it has cells.
class ShipInventory : public Inventory {
public:
    engine::Template SlotTemplate;  // a cell; the cells made take its name and their index
    engine::Ref<engine::Transform> SlotParent;  // the grid's own object without one

    ShipInventory() { InventoryType = ::InventoryType::ShipInventory; }

    // The stack rule is the same for every cargo grid (TakeAllFrom relies on it).
    int MaxWeight() final;
    void Initialize(const InventoryItemList& items) override;
    void ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) override;
    void DeductAmount(const InventoryItem& record, int amount) final;
    void DeductAmount(const InventoryItem& record, InventorySlot* cell, int amount) final;
    int GetAvailableSpaceLeft(ItemType kind) final;
    int GetMaxSlotsCount() final;
    // Moves from `hold` all that fits, as taking each of its stacks in turn (its room, then
    // DeductAmount on the hold) would, in one pass; both grids redraw when anything moved.
    void TakeAllFrom(ShipInventory& hold);
    void SetAccountData() override;
    // Cell i is shown only when i < GetMaxSlotsCount().
    void SetActiveSlots();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes cells from the template until the grid has the balance maximum of them.
    void MakeSlots();
    engine::Transform* CellParent();
    // The slot limit with `stacks` stacks held.
    int SlotsFor(std::size_t stacks);
};
