#pragma once

#include <algorithm>
#include <memory>

#include "game/items/goods/InventoryItem.h"

// The rules of goods lists: the cargo keeps several stacks of one kind ("overflow"), each of
// at most a stack limit, in a number of slots; the warehouse keeps one entry per kind, up to
// its limit. Amounts that do not fit are dropped. Missing entries are removed first.
class InventoryBehaviour {
public:
    static void AddInventoryItem(InventoryItemList& items, ItemType type, int amount, int maxAmount,
                                 bool overflow, int maxSlots) {
        RemoveMissing(items);
        if (amount <= 0) return;
        if (!overflow) {
            auto& entry = Entry(items, type);
            entry->Amount = std::min(entry->Amount + static_cast<float>(amount),
                                     static_cast<float>(std::max(maxAmount, 0)));
            return;
        }
        float left = static_cast<float>(amount);
        for (auto& stack : items) {
            if (left <= 0) break;
            if (stack->Type != type) continue;
            float room = static_cast<float>(maxAmount) - stack->Amount;
            if (room <= 0) continue;
            float put = std::min(room, left);
            stack->Amount += put;
            left -= put;
        }
        while (left > 0 && maxAmount > 0 && static_cast<int>(items.size()) < maxSlots) {
            float put = std::min(static_cast<float>(maxAmount), left);
            items.push_back(std::make_shared<InventoryItem>(type, put));
            left -= put;
        }
        Sort(items);
    }

    static void DeductInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                    bool overflow) {
        RemoveMissing(items);
        if (!overflow) {
            for (auto& entry : items) {
                if (entry->Type != type) continue;
                entry->Amount = std::max(entry->Amount - static_cast<float>(amount), 0.0f);
                return;
            }
            return;
        }
        float left = static_cast<float>(amount);
        while (left > 0) {
            std::shared_ptr<InventoryItem> smallest;
            for (auto& stack : items) {
                if (stack->Type == type && (!smallest || stack->Amount < smallest->Amount)) {
                    smallest = stack;
                }
            }
            if (!smallest) break;
            float take = std::min(smallest->Amount, left);
            smallest->Amount -= take;
            left -= take;
            if (smallest->Amount <= 0) std::erase(items, smallest);
        }
        Sort(items);
    }

    static int GetAvailableSpaceLeft(InventoryItemList& items, ItemType type, bool overflow,
                                     int maxAmount, int maxSlots) {
        RemoveMissing(items);
        if (!overflow) {
            float held = 0;
            for (auto& entry : items) {
                if (entry->Type == type) {
                    held = entry->Amount;
                    break;
                }
            }
            return static_cast<int>(static_cast<float>(maxAmount) - held);
        }
        int space = maxAmount * (maxSlots - static_cast<int>(items.size()));
        for (auto& stack : items) {
            if (stack->Type == type) space += static_cast<int>(maxAmount - stack->Amount);
        }
        return space;
    }

    // One entry of amount 0 for each goods kind.
    static InventoryItemList EmptyHubInventory() {
        InventoryItemList list;
        for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
            list.push_back(std::make_shared<InventoryItem>(static_cast<ItemType>(t), 0.0f));
        }
        return list;
    }

    // Adds the missing goods kinds at 0 and sorts the list.
    static InventoryItemList& RepairWarehouseInventory(InventoryItemList& list) {
        RemoveMissing(list);
        for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
            auto type = static_cast<ItemType>(t);
            if (std::none_of(list.begin(), list.end(), [&](auto& e) { return e->Type == type; })) {
                list.push_back(std::make_shared<InventoryItem>(type, 0.0f));
            }
        }
        Sort(list);
        return list;
    }

private:
    static void RemoveMissing(InventoryItemList& items) {
        std::erase_if(items, [](const auto& e) { return !e; });
    }
    static std::shared_ptr<InventoryItem>& Entry(InventoryItemList& items, ItemType type) {
        for (auto& entry : items) {
            if (entry->Type == type) return entry;
        }
        items.push_back(std::make_shared<InventoryItem>(type, 0.0f));
        return items.back();
    }
    // By kind, then the larger stack first.
    static void Sort(InventoryItemList& items) {
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            if (a->Type != b->Type) return a->Type < b->Type;
            return a->Amount > b->Amount;
        });
    }
};
