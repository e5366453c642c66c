#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/items/goods/InventoryItem.h"
#include "game/items/goods/ItemType.h"
#include "game/items/goods/WarehouseEvents.h"

// One cell of a cargo grid: the kind it holds and how many.
class InventorySlot {
public:
    ItemType Type = ItemType::None;
    float CurrentAmount = 0.0f;

    void ResetSlot() {
        Type = ItemType::None;
        CurrentAmount = 0.0f;
    }
};

// The cargo grid of a ship: its goods laid out in slots of at most StackSize units, SlotCount
// slots in all (the owner sets both from the player's ship), with the list of empty slots. It
// announces itself as the ship's inventory at start and withdraws when disabled. (So far the
// slots and lists; the cells' icons come with the goods screens: RedrawSlots does nothing.)
class ShipInventory : public engine::Behaviour {
public:
    int StackSize = 50;
    int SlotCount = 20;
    float MaxWeight = 0.0f;       // the heaviest load the hold takes
    int ShipInventorySpace = 20;  // slots the hold offers
    std::vector<std::shared_ptr<InventorySlot>> InventorySlots;
    std::vector<std::shared_ptr<InventorySlot>> FreeSlots;
    InventoryItemList Items;

    // Lays the goods out: each entry fills slots of at most StackSize, in list order, while
    // slots are left; the rest of the slots are free.
    virtual void Initialize(const InventoryItemList& items) {
        Items.clear();
        for (const auto& item : items) {
            if (item) Items.push_back(std::make_shared<InventoryItem>(item->Type, item->Amount));
        }
        InventorySlots.clear();
        FreeSlots.clear();
        const int slots = std::max(SlotCount, 0);
        const float stack = static_cast<float>(std::max(StackSize, 1));
        for (const auto& item : Items) {
            float left = item->Amount;
            while (left > 0.0f && static_cast<int>(InventorySlots.size()) < slots) {
                auto slot = std::make_shared<InventorySlot>();
                slot->Type = item->Type;
                slot->CurrentAmount = std::min(left, stack);
                left -= slot->CurrentAmount;
                InventorySlots.push_back(slot);
            }
        }
        while (static_cast<int>(InventorySlots.size()) < slots) {
            auto slot = std::make_shared<InventorySlot>();
            InventorySlots.push_back(slot);
            FreeSlots.push_back(slot);
        }
    }
    virtual void RedrawSlots() {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override { WarehouseEvents::RegisterShipInventory(this); }
    void OnDisable() override { WarehouseEvents::UnregisterShipInventory(this); }
};
