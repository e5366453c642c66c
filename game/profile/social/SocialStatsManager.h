#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/social/Achievement.h"
#include "game/profile/social/ISocialPlatform.h"

namespace Quorvale::SocialPlatforms {

// The game's mirror of the platform's achievements and leaderboards: the progress of every
// achievement and the best score of every leaderboard, kept in the save store under
// "AchievementStats" and "LeaderboardStats" and forwarded to the platform while the player is
// signed in. Records come from the content records "AchievementsCollection" and
// "LeaderboardsCollection" and are registered by the first load after a sign-in (once
// `Register` has hooked the manager to the sign-in event); until then every operation returns
// without effect.
class SocialStatsManager {
public:
    // current, input -> new counter.
    using PerformCalculation = std::function<int(int current, int input)>;
    static int AddToProgress(int current, int input) { return current + input; }
    static int OverrideProgress(int, int input) { return input; }
    static int AddZero(int current, int) { return current; }

    struct LeaderboardItems {
        std::string Name;
        std::shared_ptr<LeaderboardStat> Leaderboard;
    };
    // Records by name, in registration order.
    template <typename T>
    using Dictionary = std::vector<std::pair<std::string, std::shared_ptr<T>>>;

    static SocialStatsManager& Instance();
    static void Register();
    // Drops the manager and unhooks it (tests).
    static void ResetForTests();

    void IncrementProgress(const std::string& name, int amount);
    void DecrementProgress(const std::string& name, int amount);
    void SetProgress(const std::string& name, int value);
    void UnlockAchievement(const std::string& name);

    void IncrementCollection(const std::string& collectionName, int amount);
    void DecrementCollection(const std::string& collectionName, int amount);
    void SetCollectionProgress(const std::string& collectionName, int value);
    void UnlockCollection(const std::string& collectionName);

    void ReportScore(const std::string& name, std::int64_t score);

    float GetProgressRatio(const std::string& name);
    void ResetProgress(const std::string& name);

    void OnAuthentication(bool success);
    void LoadData();

    // The two assets to use in place of the content's (tests, tools); set before the first load.
    void SetCollections(std::shared_ptr<AchievementsCollection> achievements,
                        std::shared_ptr<LeaderboardsCollection> leaderboards) {
        collection = std::move(achievements);
        leaderboardsCollection = std::move(leaderboards);
    }

    bool isInit() const { return isInit_; }
    std::shared_ptr<Achievement> FindAchievement(const std::string& name) const;
    std::shared_ptr<LeaderboardStat> FindLeaderboard(const std::string& name) const;
    const std::vector<LeaderboardItems>& PendingLeaderboards() const { return leaderboardList; }

private:
    void Populate();
    void LoadLeaderBoard();
    void ForwardToService();
    void DispatchProgress(const std::string& name, int input,
                          const PerformCalculation& calculation);
    bool ForwardProgress(const std::string& id, int percent);
    bool ForwardScore(const std::string& id, std::int64_t score);
    void SaveData();
    void SaveLeaderboardScore();
    void ForEachInCollection(const std::string& collectionName,
                             const std::function<void(const std::string&)>& action);

    std::optional<Dictionary<Achievement>> achievementProps;
    std::optional<Dictionary<LeaderboardStat>> leaderboardProps;
    std::vector<LeaderboardItems> leaderboardList;
    bool isInit_ = false;
    std::shared_ptr<AchievementsCollection> collection;
    std::shared_ptr<LeaderboardsCollection> leaderboardsCollection;
    std::optional<std::vector<IAchievement>> onlineAchievements;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Quorvale::SocialPlatforms
