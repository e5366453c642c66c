#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/items/api/InventoryItem.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MapLocationSaveData.h"
#include "game/worldmap/api/TreasureID.h"

// What one scene hands to the next: the coming battle's encounter, the convoy ally, the
// treasure being hunted, the player ship's map place, the bonus loot, the health of the
// player's ships and the convoy quest's progress. Static members only; it lives for the run.
// The map place and the ship health are saved with the profile; the rest is not saved here.
class PlayerData {
public:
    PlayerData() = delete;

    using HealthList = std::vector<std::shared_ptr<HealthModifierSaveData>>;

    static constexpr int MAX_DEATH_ITEM_PILES = 3;

    static inline std::shared_ptr<MissionMap::EnemyShipData> CurrentEnemy;
    static inline std::shared_ptr<MissionMap::EnemyShipData> CurrentAlly;
    static inline TreasureID CurrentTreasureID = TreasureID::None;
    static inline ::MapLocationSaveData MapLocationSaveData;
    static inline std::shared_ptr<InventoryItem> BonusLoot;
    static inline LocationID SettlementID = LocationID::None;
    // One record per ship of the catalogue, by catalogue index; grown on demand.
    static inline HealthList PlayerHealthModifiers;
    static inline float ConvoyHealthModifier = 0.0f;  // the convoy ally's health, fraction
    static inline int RemainingConvoySpawns = 0;
    static inline bool ConvoyQuestComplete = false;
    static inline engine::Event<> OnHealthChanged;

    // The menus of the coming battle's victory and defeat.
    static std::string MissionCompleteMenu();
    static std::string MissionFail();

    // The health record of the profile's current ship (catalogue index; 0 for an unknown id),
    // appending full-health records up to it.
    static std::shared_ptr<HealthModifierSaveData> GetHealthSaveData();
    static float GetCompanionHealth(int index);
    static void SetHealth(float health);
    static void ResetHealth();

    // The health records as JSON with type names, and back (no list: an empty one).
    static std::string GetHealthString();
    static void SetHealthModifiers(const std::string& text);

    // Back to the values at program start (tests).
    static void ResetForTests();
};
