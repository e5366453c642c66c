/*
 * Draws a grid's own stack list into its cells and passes amounts on to them. Initialize has to
 * come first: it fills curItems and gives the cells their callback, index and stack size, none of
 * which RedrawSlots sets again. The stack rules here are simple defaults that work on a single
 * cell of a kind.
 */
#include "game/items/goods/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

void Inventory::RemapReferences(const engine::CloneMap& map) {
    scrollRect = map.Remap(scrollRect);
    for (auto& slot : InventorySlots) slot = map.Remap(slot);
    receivingSlot = map.Remap(receivingSlot);
}

void Inventory::Awake() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

void Inventory::ScrollToTop() {
    if (scrollRect) scrollRect->SetNormalizedPosition({0.0f, 1.0f});
}

void Inventory::Initialize(const InventoryItemList& items) {
    // Missing entries are dropped here, so cell i and curItems[i] stand for the same stack.
    // Building the copies first also lets a caller pass curItems itself.
    InventoryItemList copies;
    for (const auto& item : items) {
        if (item) copies.push_back(Stack(item->Type, item->Amount));
    }
    const int stackSize = MaxWeight();
    for (std::size_t i = 0; i < InventorySlots.size(); ++i) {
        InventorySlot* cell = InventorySlots[i].Get();
        if (!cell) continue;
        cell->Callback = [this](InventorySlot* tapped) { OnSlotClick(tapped); };
        cell->IndexNum = static_cast<int>(i);
        cell->MaxAmount = stackSize;
        if (i < copies.size()) {
            // The cell is handed the very record that goes into curItems, not a second copy.
            cell->Initialize(copies[i], 0);
        } else {
            cell->ResetSlot();
        }
    }
    curItems = std::move(copies);
}

void Inventory::RedrawSlots() {
    if (redrawsHeld_ > 0) {
        // However many calls arrive during a hold, one flag is enough, since the later redraw
        // reads the whole of curItems.
        redrawDue_ = true;
        return;
    }
    for (std::size_t i = 0; i < InventorySlots.size(); ++i) {
        InventorySlot* cell = InventorySlots[i].Get();
        if (!cell) continue;
        if (i < curItems.size() && curItems[i]) {
            cell->Initialize(curItems[i], 0);
        } else {
            cell->ResetSlot();
        }
    }
}

void Inventory::ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) {
    InventorySlot* cell = FindSlot(kind);
    if (!cell) {
        // Without a cell of the kind the full amount goes back, and receivingSlot keeps its
        // previous value.
        success = false;
        amountBack = amount;
        return;
    }
    receivingSlot = cell;
    cell->ReceiveAmount(amount, success, amountBack);
}

void Inventory::DeductAmount(const InventoryItem&, InventorySlot* cell, int amount) {
    if (!cell) return;
    bool empty = false;
    int current = 0;
    // The cell's answers, whether it is empty and what it still holds, are not passed on.
    cell->DeductAmount(amount, empty, current);
}

int Inventory::GetAvailableSpaceLeft(ItemType) {
    engine::Log::Error("This should be overridden");
    return 0;
}

InventorySlot* Inventory::FindSlot(ItemType kind) {
    // With several cells of one kind the first in cell order wins.
    for (const auto& slot : InventorySlots) {
        if (slot && slot->Type == kind) return slot.Get();
    }
    return nullptr;
}
