#pragma once

#if !defined(SALTREIGN_CHEATS)
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include <functional>
#include <string>
#include <vector>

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
    std::function<int()> Level;  // 0-based; 0 when unset
    std::function<void(int level)> SetLevel;
    std::function<int()> HardCurrency;
    std::function<void(int gold)> SetHardCurrency;
    // Adds gold through the profile's gold counter (fly-in effect and earn report).
    std::function<void(int gold)> AddGold;
    // The experience the curve asks for the level-up from 0-based `level`.
    std::function<int(int level)> XpRequiredForLevelUp;
    // The profile gains experience with the premium and power-up bonuses off.
    std::function<void(int amount)> GainExperience;
    // A player statistic and the achievement collection of the same name grow by `amount`.
    std::function<void(const std::string& name, int amount)> IncrementStat;
    std::function<void()> CheckMainQuest;
    std::function<void()> CheckStoryQuest;
    // Saves the save store.
    std::function<void()> SaveStore;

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
