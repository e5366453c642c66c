#pragma once

#include <cstddef>
#include <functional>

#include "game/items/api/InventoryItem.h"

// The rules of every goods list. Two modes, chosen by the caller with `overflow`:
//   - overflow lists (the cargo, a defeated ship's hold): any number of stacks per kind, each
//     at most `maxAmount` units after an add, at most `maxSlots` stacks in all, kept in goods
//     order (kind ascending, the larger stack first; equal stacks in any order);
//   - single-stack lists (the warehouse): one stack per kind, capped at `maxAmount`.
// Every operation first removes the missing (null) entries of the list it is given. Goods that
// do not fit are reported through `success` and `amountLeft` and placed nowhere; nothing here
// logs, except the slot count, which refuses a stack size of 0 or less.
class InventoryBehaviour {
public:
    InventoryBehaviour() = delete;

    static void AddInventoryItem(InventoryItemList& items, ItemType type, int amount, int maxAmount,
                                 bool overflow, int maxSlots, bool& success, int& amountLeft);
    static void AddInventoryItem(InventoryItemList& items, ItemType type, int amount, int maxAmount,
                                 bool overflow, int maxSlots);
    // Overflow: the smallest stacks go first; deducting more than is held removes every stack
    // of the kind. Single stack: the kind's stack falls to at least 0 and stays in the list.
    static void DeductInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                    bool overflow);
    // Units of the kind that still fit. Overflow: the free slots' worth plus the room left in
    // the kind's stacks (negative when the list holds more stacks than the limit). Single
    // stack: the room in the kind's first stack (the whole stack size without one).
    static int GetAvailableSpaceLeft(InventoryItemList& items, ItemType type, bool overflow,
                                     int maxAmount, int maxSlots);
    // A take-all between two overflow lists of stack size `maxAmount`: each stack of `from`, in
    // turn as the list stands at the start, moves into `to` as much as fits there (at most
    // `maxSlots(stacks in to)` stacks), taken from the smallest stacks of its kind in `from`.
    // The result is that of those single moves (GetAvailableSpaceLeft, DeductInventoryItem,
    // AddInventoryItem) one after another, in time linear in the stacks. Kinds `takes` refuses
    // stay. Returns whether anything moved.
    static bool TakeAll(InventoryItemList& from, InventoryItemList& to, int maxAmount,
                        const std::function<int(std::size_t)>& maxSlots,
                        const std::function<bool(ItemType)>& takes);
    // The units of the kind held; 0 without a stack of it.
    static float GetInventoryAmount(InventoryItemList& inventory, ItemType itemType);
    // A new list: one summed stack per kind, in the order the kinds first appear.
    static InventoryItemList GetItemValues(InventoryItemList& inventory);
    // The slots the list needs at `stackSize`: ceil(amount / stackSize) per positive stack.
    // A stack size of 0 or less (what a ship without data gives) holds nothing: it is refused
    // with an error log and answers int max for a list with goods, 0 for one without.
    static int GetSlotCountNeeded(InventoryItemList& items, float stackSize);
    // Re-stacks the list for a new stack size or slot limit, in the old order; what no longer
    // fits is dropped.
    static void HandleWeightChange(InventoryItemList& inventory, int maxAmount, bool overflow,
                                   int maxSlots);
    // One stack of 0 for each goods kind, in kind order.
    static InventoryItemList EmptyHubInventory();
    // Adds a stack of 0 for every goods kind the list lacks, then sorts it; returns the list.
    static InventoryItemList& RepairWarehouseInventory(InventoryItemList& inventory);
};
