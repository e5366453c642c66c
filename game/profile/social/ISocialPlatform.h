#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

// The platform social interface: the local user, achievements, leaderboards and friends of
// whichever game service the game talks to (the phone's games service or the game backend).
// Every callback may be absent and is called on the main loop.

enum class UserState : int {
    Online = 0,
    OnlineAndAway = 1,
    OnlineAndBusy = 2,
    Offline = 3,
    Playing = 4
};

// A player as the service knows them.
class IUserProfile {
public:
    virtual ~IUserProfile() = default;
    std::string userName;
    std::string id;
    bool isFriend = false;
    UserState state = UserState::Offline;
};

// The signed-in player of a service.
class ILocalUser : public IUserProfile {
public:
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual void Authenticate(std::function<void(bool, const std::string&)> callback) = 0;
    virtual void LoadFriends(std::function<void(bool)> callback) = 0;
    virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const { return false; }
};

// One achievement's state for the local player.
struct IAchievement {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    bool hidden = false;
    engine::DateTime lastReportedDate;
};

// One achievement as the service describes it.
struct IAchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};

// One entry of a leaderboard.
class IScore {
public:
    virtual ~IScore() = default;
    std::string leaderboardID;
    std::int64_t value = 0;
    engine::DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank = 0;
    virtual void ReportScore(std::function<void(bool)> callback) {}
};

enum class UserScope : int { Global = 0, FriendsOnly = 1 };
enum class TimeScope : int { Today = 0, Week = 1, AllTime = 2 };
struct Range {
    int from = 0;
    int count = 0;
};

// A leaderboard with the rows to load and, once loaded, its scores and the local player's.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;
    virtual void SetUserFilter(const std::vector<std::string>& userIds) = 0;
    virtual void LoadScores(std::function<void(bool)> callback) = 0;
    virtual bool loading() const = 0;
    std::string id;
    UserScope userScope = UserScope::Global;
    Range range{1, 10};
    TimeScope timeScope = TimeScope::AllTime;
    virtual std::shared_ptr<IScore> localUserScore() const = 0;
    virtual std::uint32_t maxRange() const = 0;
    virtual std::vector<std::shared_ptr<IScore>> scores() const = 0;
    std::string title;
};

// The operations of a social platform, in their order.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;
    virtual std::shared_ptr<ILocalUser> localUser() = 0;
    virtual void LoadUsers(
        const std::vector<std::string>& userIds,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback) = 0;
    virtual void LoadAchievements(
        std::function<void(const std::vector<IAchievement>&)> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> callback) = 0;
    virtual void LoadScores(
        const std::string& leaderboardID,
        std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Authenticate(const std::shared_ptr<ILocalUser>& user,
                              std::function<void(bool)> callback) = 0;
    virtual void Authenticate(const std::shared_ptr<ILocalUser>& user,
                              std::function<void(bool, const std::string&)> callback) = 0;
    virtual void LoadFriends(const std::shared_ptr<ILocalUser>& user,
                             std::function<void(bool)> callback) = 0;
    virtual void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                            std::function<void(bool)> callback) = 0;
    virtual bool GetLoading(const std::shared_ptr<ILeaderboard>& board) = 0;
};

// The social platform the game talks to (the engine's "active" platform); none until set.
class Social {
public:
    static std::shared_ptr<ISocialPlatform> Active();
    static void SetActive(std::shared_ptr<ISocialPlatform> platform);
    // The platform the menus' buttons talk to: the active one, else the phone's games service
    // (none without either).
    static std::shared_ptr<ISocialPlatform> Platform();
};
