#pragma once

#include <functional>
#include <memory>
#include <string>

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
    // Adds 1 to a player statistic and to the achievement collection of the same name.
    std::function<void(const std::string& name)> IncrementStat;
    // Make the main and the story quest slots match the questlines.
    std::function<void()> CheckMainQuest;
    std::function<void()> CheckStoryQuest;
    // The back-key table: adds a handler under a priority, removes the priority's handler.
    std::function<void(int priority, std::function<void()> handler)> RegisterBackKey;
    std::function<void(int priority)> UnregisterBackKey;
    // Rebuilds the active quests from the profile's records.
    std::function<void()> InitialiseQuests;
    // Seconds of play from the player statistics (0 when unknown).
    std::function<double()> PlayTimeSeconds;

    // New game: cancels the scheduled local notifications.
    std::function<void()> RemoveAllLocalNotifications;
    // New game: shows the loading screen.
    std::function<void()> ShowLoadingScreen;
    // New game: suppresses the next loading screen's advert and starts the advert cooldown.
    std::function<void()> PrepareGameLoad;
    // New game: the current story quest's encounter when that quest is the first story quest
    // (after re-checking the story quest), else none.
    std::function<std::shared_ptr<MissionMap::EnemyShipData>()> FirstStoryEncounter;
    // New game: loads the gameplay scenes of the default campaign map.
    std::function<void()> LoadGameplay;
    // New game without a current enemy to fight: loads the hub.
    std::function<void()> LoadHub;

    static AccountServices& Current();
    static void Set(AccountServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
