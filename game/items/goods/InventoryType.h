#pragma once

// Names a goods list: the warehouse, the cargo or a defeated ship's hold.
enum class InventoryType : int {
    HubInventory = 0,
    ShipInventory = 1,
    EnemyShip = 2,
};
