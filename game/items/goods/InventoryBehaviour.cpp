#include "game/items/goods/InventoryBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Log.h"

namespace {

void RemoveMissing(InventoryItemList& items) {
    std::erase_if(items, [](const auto& e) { return !e; });
}

// Goods order: kind ascending, the larger stack first. A list that is in order already (as
// after most single changes, one after another in a take-all) is only looked over.
void Sort(InventoryItemList& items) {
    const auto before = [](const auto& a, const auto& b) {
        if (a->Type != b->Type) return a->Type < b->Type;
        return a->Amount > b->Amount;
    };
    if (!std::is_sorted(items.begin(), items.end(), before))
        std::sort(items.begin(), items.end(), before);
}

int Trunc(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void InventoryBehaviour::AddInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                          int maxAmount, bool overflow, int maxSlots, bool& success,
                                          int& amountLeft) {
    RemoveMissing(items);
    const float size = static_cast<float>(maxAmount);
    if (!overflow) {
        std::shared_ptr<InventoryItem> stack;
        for (const auto& entry : items) {
            if (entry->Type == type) {
                stack = entry;
                break;
            }
        }
        if (!stack) {
            stack = std::make_shared<InventoryItem>(type, 0.0f);
            items.push_back(stack);
        }
        if (stack->Amount + static_cast<float>(amount) > size) {
            amountLeft = ClampToInt(static_cast<std::int64_t>(amount) + Trunc(stack->Amount) -
                                    static_cast<std::int64_t>(maxAmount));
            stack->Amount = size;
            success = false;
        } else {
            stack->Amount += static_cast<float>(amount);
            amountLeft = 0;
            success = true;
        }
        return;
    }

    std::int64_t left = amount;
    for (const auto& stack : items) {
        if (stack->Type != type || stack->Amount == size) continue;
        if (stack->Amount + static_cast<float>(left) <= size) {
            stack->Amount += static_cast<float>(left);
            left = 0;
            break;
        }
        left = left - maxAmount + Trunc(stack->Amount);
        stack->Amount = size;
    }
    int free = maxSlots - static_cast<int>(items.size());
    // A stack size of 0 or less makes no new stacks: they would hold nothing.
    while (free > 0 && left > 0 && maxAmount > 0) {
        const std::int64_t put = std::min<std::int64_t>(left, maxAmount);
        items.push_back(std::make_shared<InventoryItem>(type, static_cast<float>(put)));
        left -= put;
        --free;
    }
    success = left == 0;
    amountLeft = ClampToInt(left);
    Sort(items);
}

void InventoryBehaviour::AddInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                          int maxAmount, bool overflow, int maxSlots) {
    bool success = false;
    int amountLeft = 0;
    AddInventoryItem(items, type, amount, maxAmount, overflow, maxSlots, success, amountLeft);
}

void InventoryBehaviour::DeductInventoryItem(InventoryItemList& items, ItemType type, int amount,
                                             bool overflow) {
    RemoveMissing(items);
    if (!overflow) {
        for (const auto& stack : items) {
            if (stack->Type != type) continue;
            stack->Amount = std::max(stack->Amount - static_cast<float>(amount), 0.0f);
            return;
        }
        return;
    }
    InventoryItemList kind;
    for (const auto& stack : items) {
        if (stack->Type == type) kind.push_back(stack);
    }
    std::stable_sort(kind.begin(), kind.end(),
                     [](const auto& a, const auto& b) { return a->Amount < b->Amount; });
    std::int64_t remaining = amount;
    for (const auto& stack : kind) {
        if (stack->Amount <= static_cast<float>(remaining)) {
            std::erase(items, stack);
            remaining -= Trunc(stack->Amount);
        } else {
            stack->Amount -= static_cast<float>(remaining);
            break;
        }
    }
    Sort(items);
}

int InventoryBehaviour::GetAvailableSpaceLeft(InventoryItemList& items, ItemType type,
                                              bool overflow, int maxAmount, int maxSlots) {
    RemoveMissing(items);
    const float size = static_cast<float>(maxAmount);
    if (!overflow) {
        float held = 0.0f;
        for (const auto& stack : items) {
            if (stack->Type == type) {
                held = stack->Amount;
                break;
            }
        }
        return Trunc(size - held);
    }
    const std::int64_t slots =
        static_cast<std::int64_t>(maxAmount) *
        (static_cast<std::int64_t>(maxSlots) - static_cast<std::int64_t>(items.size()));
    float space = static_cast<float>(ClampToInt(slots));
    for (const auto& stack : items) {
        if (stack->Type == type && stack->Amount < size) space += size - stack->Amount;
    }
    return Trunc(space);
}

float InventoryBehaviour::GetInventoryAmount(InventoryItemList& inventory, ItemType itemType) {
    RemoveMissing(inventory);
    float amount = 0.0f;
    for (const auto& stack : inventory) {
        if (stack->Type == itemType) amount += stack->Amount;
    }
    return amount;
}

InventoryItemList InventoryBehaviour::GetItemValues(InventoryItemList& inventory) {
    RemoveMissing(inventory);
    InventoryItemList sums;
    for (const auto& stack : inventory) {
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&](const auto& sum) { return sum->Type == stack->Type; });
        if (it == sums.end()) {
            sums.push_back(std::make_shared<InventoryItem>(stack->Type, stack->Amount));
        } else {
            (*it)->Amount += stack->Amount;
        }
    }
    return sums;
}

int InventoryBehaviour::GetSlotCountNeeded(InventoryItemList& items, float stackSize) {
    RemoveMissing(items);
    const bool holdsGoods = std::any_of(items.begin(), items.end(),
                                        [](const auto& stack) { return stack->Amount > 0.0f; });
    if (!(stackSize > 0.0f)) {
        engine::Log::Error("GetSlotCountNeeded: a stack size of " + std::to_string(stackSize) +
                           " holds no goods");
        return holdsGoods ? std::numeric_limits<int>::max() : 0;
    }
    std::int64_t slots = 0;
    for (const auto& stack : items) {
        if (stack->Amount > 0.0f) {
            slots += static_cast<std::int64_t>(
                std::ceil(static_cast<double>(stack->Amount) / static_cast<double>(stackSize)));
        }
    }
    return ClampToInt(slots);
}

void InventoryBehaviour::HandleWeightChange(InventoryItemList& inventory, int maxAmount,
                                            bool overflow, int maxSlots) {
    RemoveMissing(inventory);
    const InventoryItemList old = inventory;
    inventory.clear();
    for (const auto& stack : old) {
        AddInventoryItem(inventory, stack->Type, Trunc(stack->Amount), maxAmount, overflow,
                         maxSlots);
    }
}

InventoryItemList InventoryBehaviour::EmptyHubInventory() {
    InventoryItemList list;
    for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
        list.push_back(std::make_shared<InventoryItem>(static_cast<ItemType>(t), 0.0f));
    }
    return list;
}

InventoryItemList& InventoryBehaviour::RepairWarehouseInventory(InventoryItemList& inventory) {
    RemoveMissing(inventory);
    for (int t = 1; t < static_cast<int>(ItemType::COUNT); ++t) {
        const auto type = static_cast<ItemType>(t);
        if (std::none_of(inventory.begin(), inventory.end(),
                         [&](const auto& e) { return e->Type == type; })) {
            inventory.push_back(std::make_shared<InventoryItem>(type, 0.0f));
        }
    }
    Sort(inventory);
    return inventory;
}
