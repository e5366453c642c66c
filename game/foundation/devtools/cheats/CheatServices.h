#pragma once

#if !defined(SALTREIGN_CHEATS)
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include <functional>
#include <string>
#include <vector>

#include "game/items/goods/ItemType.h"
#include "game/quests/Factions.h"

// What the cheats reach in the subsystems built on top of the foundation: the profile, the
// save store, the remote configuration, the trusted clock, the quests, the shop, the battle and
// the menus. The cheats themselves keep no state; every piece here is set at start-up by the
// module that owns it (content/scenes/DevToolsWiring.cpp for the ones that exist). A piece left
// empty does nothing, or gives the neutral answer noted.
struct CheatServices {
    // ---- the gate ----
    // The shop catalogue's test mode; false when unset.
    std::function<bool()> TestMode;

    // ---- the profile ----
    // Adds goods to the hub inventory, one stack per kind capped at `maxAmount`.
    std::function<void(ItemType type, int amount, int maxAmount)> AddHubInventoryItem;
    // Replaces the collected treasures and the active treasure maps, in place.
    std::function<void(const std::vector<int>& treasureIds)> SetTreasureLists;
    // The hub header's level text.
    std::function<void(int shownLevel)> UpdateHeaderLevel;
    std::function<void()> CheckMainQuest;
    std::function<void()> CheckStoryQuest;

    // ---- factions and quests ----
    std::function<void(Factions faction, float amount)> AddAffinity;
    std::function<void()> SaveAffinities;
    enum class SettlementCheat { UnLockQuest, UnLockAllQuests, UnLockParentSettlement };
    // The open settlement's governor quest page runs the cheat; nothing without one.
    std::function<void(SettlementCheat cheat)> SettlementQuestCheat;
    // Completes the active settlement quest mission, when there is one.
    std::function<void()> CompleteSettlementQuest;

    // ---- battle ----
    // Finishes the current endless wave; false when no endless mode runs.
    std::function<bool()> FinishEndlessWave;
    // Makes a level-10 encounter the current enemy when there is none.
    std::function<void()> EnsureCurrentEnemy;
    // Opens the menu shown after a won mission, parent closed, without a history entry.
    std::function<void()> OpenMissionCompleteMenu;
    // The running mission fails its objective; nothing without a mission.
    std::function<void()> FailObjective;
    // Direct damage to every enemy ship's health, and to the player's.
    std::function<void(float damage)> DamageAllEnemies;
    std::function<void(float damage)> DamagePlayer;

    // ---- shop, economy, clock, remote values ----
    // Grants every ship product of the shop as after a completed purchase.
    std::function<void()> GrantAllShipProducts;
    std::function<void(bool canLoad)> SetCanLoadTreasureScene;
    std::function<void(int gems)> AddCollectedGems;
    // The trusted clock's cheat offset.
    std::function<void(double value)> SetCheatTime;
    std::function<std::vector<std::string>()> RemoteConfigKeys;
    std::function<std::string(const std::string& key, const std::string& defaultValue)>
        RemoteConfigGetString;
    std::function<void(const std::string& key, const std::string& value)> RemoteConfigSetKeyCheat;

    static CheatServices& Current();
    static void Set(CheatServices services);
    static void Reset();
};
