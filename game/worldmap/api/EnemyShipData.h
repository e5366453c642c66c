#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/items/api/InventoryItem.h"
#include "game/quests/api/Factions.h"

// One enemy encounter of the world map (not the enemy form of the ship data object): its name,
// faction and level, the main ship and its escorts with their stats, the crew figure, the
// goods, the gold and the experience a victory pays. Made by the map's enemy generator, the
// battle missions and the quests, carried across the scene change by PlayerData::CurrentEnemy
// and read by the battle; held in memory only, never saved. The record only: the map's
// constructors and operations are in Encounters.h, the quests' in QuestEncounters.h.
namespace MissionMap {

// One ship of an encounter.
struct ShipTypeLevel {
    ShipTypeLevel() = default;
    ShipTypeLevel(std::string type, int level)
        : shipType(std::move(type)), level(std::max(level, 1)) {}

    // The hull's id in the ship catalogue (ShipType lists only a few hulls so far, so the id
    // is kept as its text); empty when not known.
    std::string shipType;
    int level = 0;                             // the ship's combat level
    std::shared_ptr<StatsModifierData> stats;  // its stats at that level; none before the stat pass
};

class EnemyShipData {
public:
    virtual ~EnemyShipData() = default;

    static constexpr int PIRATE_SPAWN_CHANCE = 1;
    static constexpr int CREW_LEVEL_FACTOR = 5;
    static constexpr int CREW_RANDOM_FACTOR = 20;
    static constexpr int CREW_BASE = 10;
    static constexpr int LEVEL_RANGE = 3;

    std::string Name;  // display name, or a localisation key when LocalisedName
    bool LocalisedName = false;
    int TotalLevel = 1;  // after the stat pass: the sum of the ship levels
    ::Factions Faction = ::Factions::None;
    InventoryItemList Cargo;  // the goods; never the gold entry after construction
    int CargoAmount = 0;      // goods entries the reward roll produced
    std::shared_ptr<InventoryItem> GoldReward;         // item type None; none = no gold
    std::shared_ptr<ShipTypeLevel> MainShipTypeLevel;  // the strongest ship; none without ships
    // The escorts; none (not an empty list) when the force is a single ship.
    std::shared_ptr<std::vector<std::shared_ptr<ShipTypeLevel>>> Adds;
    int CrewAmount = 0;
    // Where the force's level sits in the band of +-LEVEL_RANGE around the level it was made
    // for: 0 at the bottom, 1 at the top, not clamped.
    float LevelBarAmount = 0.0f;
    int Experience = 0;            // paid on victory; the base of the reward roll
    bool MainQuestEnemy = false;   // the battle plays the treasure-map animation
    bool StoryQuestEnemy = false;  // set by the story and start-up flows
    bool IsMainQuest = false;      // made by the main-quest constructor
    bool IsStoryQuest = false;     // made by the story constructor
    int TotalPowerLevel = 0;       // the main ship's power level
    bool IgnoreDeath = false;      // the last enemy's death does not end the battle

    // How many entries the reward roll of `experience` makes: (experience - 100) / 200 + 3 on
    // whole numbers, from 2 to 6 (50 gives 3, 700 gives 6).
    static int RewardSize(int experience) { return std::clamp((experience - 100) / 200 + 3, 2, 6); }
    // The crew of a force of `totalLevel` made for `level`: a random 0..CREW_RANDOM_FACTOR-1,
    // CREW_LEVEL_FACTOR per level of the two levels' sum above LEVEL_RANGE, and CREW_BASE.
    static int Crew(int totalLevel, int level) {
        return engine::Random::Range(0, CREW_RANDOM_FACTOR) +
               std::max(0, (totalLevel + level - LEVEL_RANGE) * CREW_LEVEL_FACTOR) + CREW_BASE;
    }

    // Merges goods into the cargo: an entry of a type already held adds its amount.
    void AddCargo(const std::vector<InventoryItem>& items) {
        for (const InventoryItem& item : items) AddCargo(item);
    }
    void AddCargo(const InventoryItem& item) {
        for (const auto& stack : Cargo) {
            if (stack && stack->Type == item.Type) {
                stack->Amount += item.Amount;
                return;
            }
        }
        Cargo.push_back(std::make_shared<InventoryItem>(item));
    }
    // The tutorial's hold: 5 lumber.
    void SetTutorial() { Cargo = {std::make_shared<InventoryItem>(ItemType::Lumber, 5)}; }
    void SetCrewAmount(int newAmount) { CrewAmount = newAmount; }

    // The menus opened by the battle's victory and defeat.
    virtual std::string MissionCompleteMenu() const { return "MissionComplete"; }
    virtual std::string MissionFail() const { return "MissionFail"; }
};

}  // namespace MissionMap
