#pragma once

#include <functional>

#include "game/items/goods/InventoryItem.h"

// What boarding needs of the battle mission and the world map, installed by the battle's
// manager: completing the mission objective and the mission, and the cargo of the enemy the
// player sailed out to meet. Unset hooks do nothing (no cargo).
struct BoardingServices {
    static inline std::function<void()> ObjectiveComplete;
    static inline std::function<void()> MissionComplete;
    static inline std::function<const InventoryItemList*()> CurrentEnemyCargo;
};
