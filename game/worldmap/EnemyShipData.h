#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/items/goods/InventoryItem.h"
#include "game/quests/Factions.h"

// One enemy encounter of the world map (not the enemy form of the ship data object). Only the
// flags, menus and rewards the battle flow reads exist so far; the encounter's ships and crew
// come with the world map.
namespace MissionMap {

// One ship of an encounter: its level (the hull type and stats come with the world map).
struct ShipTypeLevel {
    int level = 0;
    std::string shipType;  // the hull type's id, empty when not known
};

class EnemyShipData {
public:
    virtual ~EnemyShipData() = default;
    // A fresh encounter of `level`: one main ship of that level (the fleet composition of a
    // single-spawn or legendary encounter comes with the world map).
    static std::shared_ptr<EnemyShipData> ForLevel(int level, bool singleSpawn, bool legendary) {
        (void)singleSpawn;
        (void)legendary;
        auto data = std::make_shared<EnemyShipData>();
        data->TotalLevel = level;
        data->MainShipTypeLevel = std::make_shared<ShipTypeLevel>();
        data->MainShipTypeLevel->level = level;
        return data;
    }

    // A fresh encounter of `level` of `faction` (the faction's ship names and the escort list
    // come with the world map).
    static std::shared_ptr<EnemyShipData> ForLevelAndFaction(int level, ::Factions faction) {
        auto data = ForLevel(level < 1 ? 1 : level, false, false);
        data->Faction = faction;
        return data;
    }
    // The reward record of a won canyon battle: `enemies` ships' worth of combat experience at
    // `level` (at least 1), of `faction`, with an empty hold (the gold reward comes with the
    // economy's reward rules).
    static std::shared_ptr<EnemyShipData> ForCanyon(int level, ::Factions faction, int enemies) {
        auto data = ForLevelAndFaction(level, faction);
        const int combat = CombatExperience ? CombatExperience(data->TotalLevel) : 0;
        data->Experience = combat * enemies;
        return data;
    }
    // The experience one combat pays at a level; the economy installs its rule (without it, 0).
    static inline std::function<int(int level)> CombatExperience;

    bool MainQuestEnemy = false;   // belongs to the main questline
    bool StoryQuestEnemy = false;  // the first story battle
    bool IsStoryQuest = false;     // belongs to the story questline
    bool IgnoreDeath = false;
    InventoryItemList Cargo;  // the hold's goods; the loot window opens when it holds any
    int TotalLevel = 1;
    ::Factions Faction = ::Factions::None;
    int Experience = 0;                         // experience for the victory
    std::shared_ptr<InventoryItem> GoldReward;  // the gold paid for the victory, none = no gold
    std::shared_ptr<ShipTypeLevel> MainShipTypeLevel;  // none without a main ship record
    std::string Name;  // the main ship's name (a localisation key when LocalisedName)
    bool LocalisedName = false;
    // The escort ships sailing with the main ship; none when the encounter has no escort list.
    std::shared_ptr<std::vector<std::shared_ptr<ShipTypeLevel>>> Adds;

    // The menus opened by the battle's victory and defeat.
    virtual std::string MissionCompleteMenu() const { return "MissionComplete"; }
    virtual std::string MissionFail() const { return "MissionFail"; }
};

}  // namespace MissionMap
