#pragma once

#include "game/items/goods/InventoryItem.h"
#include "game/items/goods/ItemType.h"
#include "game/items/goods/ShipInventory.h"

// The hold of a defeated ship on the loot screen: filled from the cargo of the enemy the player
// sailed out to meet (else from the given goods); stacks of kind None are gold, taken out of
// the hold into GoldReward. It is the transfer screen's warehouse side and never written to the
// profile.
class DefeatedShipInventory : public ShipInventory {
public:
    int GoldReward = 0;

    void Initialize(const InventoryItemList& items) override;
    int GetAvailableSpaceLeft(ItemType item);
    void SetAccountData() {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDisable() override;
};
