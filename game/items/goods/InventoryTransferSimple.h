#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/TransferAmountPanel.h"

// The two-panel transfer between two grids wired in by the designer (`Left`, `Right`), used by
// the loot window after a battle: a tapped cell opens the amount panel for at most what the
// other grid has room for; Transfer moves the chosen amount, TransferAll moves from Right into
// Left everything that fits. Only the two grids change (nothing is written to the profile);
// OnTransferComplete follows every transfer.
class InventoryTransferSimple : public TransferAmountPanel {
public:
    engine::Ref<Inventory> Left;
    engine::Ref<Inventory> Right;
    engine::Ref<engine::GameObject> Window;  // the amount panel
    engine::Ref<Inventory> source;
    engine::Ref<Inventory> destination;
    std::shared_ptr<InventoryItem> curItem;
    Event OnTransferComplete;

    int curAmount() const { return Chosen(); }

    void OnLeftSlot(InventorySlot* cell) { Select(cell, Left.Get(), Right.Get()); }
    void OnRightSlot(InventorySlot* cell) { Select(cell, Right.Get(), Left.Get()); }
    void OnAllClick() { SetChosen(remainingAmount); }
    void OnNoneClick() { SetChosen(0); }
    void Transfer();
    void TransferAll();
    void Close();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(InventorySlot* cell, Inventory* from, Inventory* to);
    // Take-all between any two grids: each stack of Right in turn, through the grids' rules.
    // Two cargo grids take the same result in one pass (ShipInventory::TakeAllFrom).
    void TakeEachStack();
};
