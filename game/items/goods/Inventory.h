#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/InventoryItem.h"

// A goods grid: the stacks it shows, copied in when it is filled, so moving goods in the grid
// never touches the list it was filled from. (So far the stacks only; the cells and their
// icons come with the goods screens.)
class Inventory : public engine::Behaviour {
public:
    void Initialize(const InventoryItemList& items) {
        items_.emplace();
        for (const auto& item : items) {
            if (item) items_->push_back(Stack(item->Type, item->Amount));
        }
    }
    static std::shared_ptr<InventoryItem> Stack(ItemType type, float amount) {
        auto stack = std::make_shared<InventoryItem>(type);
        stack->Amount = amount;
        return stack;
    }
    // The stacks shown now; none before the grid is filled.
    InventoryItemList* GetItems() { return items_ ? &*items_ : nullptr; }
    const InventoryItemList* GetItems() const { return items_ ? &*items_ : nullptr; }

private:
    std::optional<InventoryItemList> items_;
};

// The two-panel transfer control between two grids: moves goods from one grid to the other and
// reports every finished transfer.
class InventoryTransferSimple : public engine::Behaviour {
public:
    Event OnTransferComplete;

    // Moves up to `amount` of `type` (the smallest stacks first) from `from` to `to`.
    void Transfer(Inventory& from, Inventory& to, ItemType type, float amount) {
        InventoryItemList* source = from.GetItems();
        if (!source) return;
        if (!to.GetItems()) to.Initialize({});
        float moved = 0;
        for (const auto& stack : *source) {
            if (stack && stack->Type == type) moved += stack->Amount;
        }
        moved = std::min(moved, amount);
        if (moved <= 0) return;
        InventoryBehaviour::DeductInventoryItem(*source, type, static_cast<int>(moved), true);
        std::erase_if(*source, [](const auto& s) { return !s || s->Amount <= 0; });
        to.GetItems()->push_back(Inventory::Stack(type, moved));
        OnTransferComplete.Invoke();
    }
    // Moves every stack of `from` to `to`.
    void TransferAll(Inventory& from, Inventory& to) {
        InventoryItemList* source = from.GetItems();
        if (!source) return;
        if (!to.GetItems()) to.Initialize({});
        for (const auto& stack : *source) {
            if (stack && stack->Amount > 0) to.GetItems()->push_back(stack);
        }
        source->clear();
        OnTransferComplete.Invoke();
    }
};
