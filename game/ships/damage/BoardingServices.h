#pragma once

#include <functional>

#include "game/items/goods/InventoryItem.h"

// What boarding needs of the battle mission and the world map, installed by the battle's
// manager: completing the mission objective and the mission, and the cargo of the enemy the
// player sailed out to meet (the defeated hold shows it, and what the player takes from the
// hold leaves it). Unset hooks do nothing (no cargo).
struct BoardingServices {
    static inline std::function<void()> ObjectiveComplete;
    static inline std::function<void()> MissionComplete;
    static inline std::function<InventoryItemList*()> CurrentEnemyCargo;
};
