#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/hub/shipyard/UpgradeSlotType.h"

namespace MissionMap {
class EnemyShipData;
}

// What the profile, the new-game reset and the level-up panel need of subsystems that are built
// on top of the profile: the shop menu, the back key, analytics, the hub header, statistics and
// achievements, the quest registry, the economy's formulas and the scene loader. Each of those sets
// the piece it owns at start-up; a piece left empty does nothing (or gives the neutral answer
// noted).
struct AccountServices {
    // Opens the shop menu `menuId` and selects `page` of its page switcher, if it has one.
    std::function<void(const std::string& menuId, int page)> OpenShop;
    // The analytics level-up event.
    std::function<void()> ReportLevelUp;
    // The hub header's level text (the shown level) and its experience bar.
    std::function<void(int shownLevel)> UpdateHeaderLevel;
    std::function<void()> UpdateHeaderExp;
    // Make the main and the story quest slots match the questlines.
    std::function<void()> CheckMainQuest;
    std::function<void()> CheckStoryQuest;
    // The back-key table: adds a handler under a priority, removes the priority's handler.
    std::function<void(int priority, std::function<void()> handler)> RegisterBackKey;
    std::function<void(int priority)> UnregisterBackKey;
    // Rebuilds the active quests from the profile's records.
    std::function<void()> InitialiseQuests;
    // The crew factor for a crew fill fraction (negative: the current ship's); 1 when unset.
    std::function<float(float value)> CrewBonus;
    // The current commander's boost of a stat; 0 when unset.
    std::function<float(UpgradeSlotType slot)> CommanderBoost;
    // The economy's upgraded value of a crew, cargo or reload stat of the current ship; when
    // unset, cargo is the 0-based level + 20 and the others 0.
    std::function<float(UpgradeSlotType slot)> CalcUpgrade;

    // New game: cancels the scheduled local notifications.
    std::function<void()> RemoveAllLocalNotifications;
    // New game: shows the loading screen.
    std::function<void()> ShowLoadingScreen;
    // New game: suppresses the next loading screen's advert and starts the advert cooldown.
    std::function<void()> PrepareGameLoad;
    // New game: the current story quest's encounter when that quest is the first story quest
    // (after re-checking the story quest), else none.
    std::function<std::shared_ptr<MissionMap::EnemyShipData>()> FirstStoryEncounter;

    static AccountServices& Current();
    static void Set(AccountServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
