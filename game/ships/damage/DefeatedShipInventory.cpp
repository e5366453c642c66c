/*
 * Splits a defeated enemy's cargo into gold and goods for the loot screen and writes what is left
 * back to it.
 */
#include "game/ships/damage/DefeatedShipInventory.h"

#include <cmath>

#include "game/items/goods/WarehouseEvents.h"
#include "game/missions/api/IBattle.h"

void DefeatedShipInventory::Start() {
    WarehouseEvents::RegisterWarehouseInventory(this);
}

void DefeatedShipInventory::OnDisable() {
    ShipInventory::OnDisable();
    WarehouseEvents::UnregisterWarehouseInventory(this);
}

void DefeatedShipInventory::Initialize(const InventoryItemList& items) {
    InventoryItemList* cargo = providers::Provider<IBattle>::Get().CurrentEnemyCargo();
    // The enemy's own list wins over the given goods even when it is empty; only a null one falls
    // back to them.
    const InventoryItemList& shown = cargo ? *cargo : items;
    InventoryItemList goods;
    for (const auto& item : shown) {
        if (!item) continue;
        if (item->Type == ItemType::None) {
            GoldReward += static_cast<int>(std::trunc(item->Amount));
        } else {
            goods.push_back(item);
        }
    }
    ShipInventory::Initialize(goods);
}

void DefeatedShipInventory::SetAccountData() {
    InventoryItemList* cargo = providers::Provider<IBattle>::Get().CurrentEnemyCargo();
    if (!cargo) return;
    // The list is rebuilt in place from curItems, and stacks with nothing left in them drop out.
    cargo->clear();
    for (const auto& item : curItems) {
        if (item && item->Amount > 0) cargo->push_back(Stack(item->Type, item->Amount));
    }
}
