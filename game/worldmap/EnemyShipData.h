#pragma once

#include <string>

#include "game/items/goods/InventoryItem.h"

// One enemy encounter of the world map (not the enemy form of the ship data object). Only the
// flags, hold and menus the battle flow reads exist so far; the encounter's ships, crew and rewards
// come with the world map.
namespace MissionMap {

class EnemyShipData {
public:
    virtual ~EnemyShipData() = default;

    bool MainQuestEnemy = false;   // belongs to the main questline
    bool StoryQuestEnemy = false;  // the first story battle
    bool IsStoryQuest = false;     // belongs to the story questline
    bool IgnoreDeath = false;
    InventoryItemList Cargo;  // the hold's goods; the loot window opens when it holds any

    // The menus opened by the battle's victory and defeat.
    virtual std::string MissionCompleteMenu() const { return "MissionComplete"; }
    virtual std::string MissionFail() const { return "MissionFail"; }
};

}  // namespace MissionMap
