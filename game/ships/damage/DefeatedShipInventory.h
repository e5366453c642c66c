#pragma once

#include "game/items/api/InventoryItem.h"
#include "game/items/api/ItemType.h"
#include "game/items/goods/ShipInventory.h"

// The hold of a defeated ship on the loot screen after a boarding: a cargo grid filled from
// the cargo of the enemy the player sailed out to meet (else from the given goods); stacks of
// kind None are gold, taken out of the hold into GoldReward. It is the transfer screen's
// warehouse side: it announces itself when it starts and withdraws when disabled, and is never
// written to the profile: a transfer writes it back to the enemy's cargo, so the loot window
// after the battle offers only what is left.
class DefeatedShipInventory : public ShipInventory {
public:
    int GoldReward = 0;

    DefeatedShipInventory() { InventoryType = ::InventoryType::EnemyShip; }

    void Initialize(const InventoryItemList& items) override;
    // The hold as it is now becomes the enemy's cargo (the goods taken leave it for good);
    // nothing is written to the profile.
    void SetAccountData() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDisable() override;
};
