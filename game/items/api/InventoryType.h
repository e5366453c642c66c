#pragma once

#include "engine/core/RecordFields.h"

// Names a goods list: the warehouse, the cargo or a defeated ship's hold.
enum class InventoryType : int {
    HubInventory = 0,
    ShipInventory = 1,
    EnemyShip = 2,
};

SALTREIGN_ENUM(InventoryType, "InventoryType", {InventoryType::HubInventory, "HubInventory"},
               {InventoryType::ShipInventory, "ShipInventory"},
               {InventoryType::EnemyShip, "EnemyShip"})
