#pragma once

#include <memory>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/items/api/ItemType.h"

// One stack of trade goods. Stacks are shared by reference between their list and whoever
// handed them over (events, loot, rewards), so lists hold them by shared pointer.
class InventoryItem {
public:
    InventoryItem() = default;
    explicit InventoryItem(ItemType type) : Type(type) {}
    InventoryItem(ItemType type, int amount) : Type(type), Amount(static_cast<float>(amount)) {}
    InventoryItem(ItemType type, float amount) : Type(type), Amount(amount) {}
    virtual ~InventoryItem() = default;

    ItemType Type = ItemType::None;
    float Amount = 0.0f;  // units in the stack

    SALTREIGN_RECORD("InventoryItem", Type, Amount)
};

using InventoryItemList = std::vector<std::shared_ptr<InventoryItem>>;
