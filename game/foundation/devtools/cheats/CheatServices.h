#pragma once

#if !defined(SALTREIGN_CHEATS)
#error "Cheat code is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

#include <functional>
#include <string>
#include <vector>

#include "game/items/goods/ItemType.h"

// What the cheats reach in the subsystems built on top of the foundation: the profile, the
// save store, the remote configuration, the trusted clock, the quests, the shop, the battle and
// the menus. The cheats themselves keep no state; every piece here is set at start-up by the
// module that owns it (content/scenes/DevToolsWiring.cpp for the ones that exist). A piece left
// empty does nothing, or gives the neutral answer noted.
struct CheatServices {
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
    // Adds goods to the hub inventory, one stack per kind capped at `maxAmount`.
    std::function<void(ItemType type, int amount, int maxAmount)> AddHubInventoryItem;
    // Replaces the collected treasures and the active treasure maps, in place.
    std::function<void(const std::vector<int>& treasureIds)> SetTreasureLists;
    // The hub header's level text.
    std::function<void(int shownLevel)> UpdateHeaderLevel;
    // A player statistic and the achievement collection of the same name grow by `amount`.
    std::function<void(const std::string& name, int amount)> IncrementStat;
    // Saves the save store.
    std::function<void()> SaveStore;

    // ---- factions and quests ----

    // ---- battle ----

    // ---- shop, economy, clock, remote values ----
    std::function<void(bool canLoad)> SetCanLoadTreasureScene;
    std::function<void(int gems)> AddCollectedGems;

    static CheatServices& Current();
    static void Set(CheatServices services);
    static void Reset();
};
