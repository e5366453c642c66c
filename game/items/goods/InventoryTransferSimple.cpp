/*
 * Moves goods between a left and a right grid, and reports through OnTransferComplete instead of
 * writing to the profile itself. Select stores the source, destination, item and limit, which
 * Transfer then uses for the chosen amount. TransferAll needs no selection and takes everything
 * that fits from Right into Left.
 */
#include "game/items/goods/InventoryTransferSimple.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/ShipInventory.h"

void InventoryTransferSimple::RemapReferences(const engine::CloneMap& map) {
    TransferAmountPanel::RemapReferences(map);
    Left = map.Remap(Left);
    Right = map.Remap(Right);
    Window = map.Remap(Window);
    source = map.Remap(source);
    destination = map.Remap(destination);
}

void InventoryTransferSimple::OnEnable() {
    if (Left) Left->OnSlotClicked.Add(this, &InventoryTransferSimple::OnLeftSlot);
    if (Right) Right->OnSlotClicked.Add(this, &InventoryTransferSimple::OnRightSlot);
}

void InventoryTransferSimple::OnDisable() {
    TransferAmountPanel::OnDisable();
    if (Left) Left->OnSlotClicked.Remove(this, &InventoryTransferSimple::OnLeftSlot);
    if (Right) Right->OnSlotClicked.Remove(this, &InventoryTransferSimple::OnRightSlot);
}

void InventoryTransferSimple::Select(InventorySlot* cell, Inventory* from, Inventory* to) {
    if (!cell || !cell->CurrentItem() || !from || !to) return;
    source = from;
    destination = to;
    curItem = cell->CurrentItem();
    remainingAmount = std::min(cell->CurrentAmount(), to->GetAvailableSpaceLeft(cell->Type));
    ShowSelection(*cell);
    if (Window) Window->SetActive(true);
}

void InventoryTransferSimple::Transfer() {
    if (curItem && source && destination && Chosen() > 0) {
        int amount = Chosen();
        bool success = false;
        int back = 0;
        destination->ReceiveItem(curItem->Type, amount, success, back);
        // Only what was accepted is deducted: 40 chosen with 15 given back takes 25 from the
        // source.
        if (!success) amount -= back;
        if (amount > 0) source->DeductAmount(*curItem, amount);
    }
    // Reached even when nothing was chosen, so confirming 0 still closes the window and notifies
    // the listeners.
    Close();
    OnTransferComplete.Invoke();
}

void InventoryTransferSimple::TransferAll() {
    if (Left && Right) {
        // Each grid draws its cells once, when everything has moved.
        Left->HoldRedraws();
        Right->HoldRedraws();
        // The cast gives null for a grid of another class, so TakeAllFrom runs only between two
        // ship grids; other pairs go stack by stack.
        auto* cargo = dynamic_cast<ShipInventory*>(Left.Get());
        auto* hold = dynamic_cast<ShipInventory*>(Right.Get());
        if (cargo && hold) {
            cargo->TakeAllFrom(*hold);
        } else {
            TakeEachStack();
        }
        // Both branches end here, so each hold is matched by a release before the listeners are
        // told.
        Right->ReleaseRedraws();
        Left->ReleaseRedraws();
    }
    OnTransferComplete.Invoke();
}

// Expects Left and Right to be set, which TransferAll has checked. The stacks are copied first
// because DeductAmount works on Right while the loop runs.
void InventoryTransferSimple::TakeEachStack() {
    std::vector<std::pair<ItemType, float>> stacks;
    for (const auto& stack : Right->GetItems()) {
        if (stack) stacks.emplace_back(stack->Type, stack->Amount);
    }
    for (const auto& [type, held] : stacks) {
        // Asked anew for each stack, as the previous one may have used up the room.
        const int amount =
            std::min(static_cast<int>(std::trunc(held)), Left->GetAvailableSpaceLeft(type));
        if (amount <= 0) continue;
        Right->DeductAmount(InventoryItem(type, held), amount);
        InventoryBehaviour::AddInventoryItem(Left->GetItems(), type, amount, Left->MaxWeight(),
                                             true, Left->GetMaxSlotsCount());
        Left->RedrawSlots();
    }
}

void InventoryTransferSimple::Close() {
    OnArrowUp();
    if (Window) Window->SetActive(false);
}
