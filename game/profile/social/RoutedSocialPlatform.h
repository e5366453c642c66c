/*
 * Forwards every social operation to one of three platforms supplied by the derived class, so that
 * users, achievements and leaderboards can come from different services. Base is expected to
 * declare the social interface's virtual methods, since each method here is marked as an override.
 * The platform is asked for anew on every call and nothing is cached, so a change of route takes
 * effect with the next operation. Callbacks are moved through untouched, which leaves timing and
 * failure answers to the chosen platform.
 */
#pragma once

#include "game/profile/social/ISocialPlatform.h"

// A social platform that answers every operation from another one, chosen by the operation's
// group: the user and friends, the achievements, or the leaderboards. Each operation forwards
// with the same arguments and answers what the chosen platform answers; a provider names the
// three platforms and overrides only the operations it routes otherwise.
template <class Base>
class RoutedSocialPlatform : public Base {
public:
    // The user comes from the same platform that handles Authenticate and LoadFriends below, so a
    // user obtained here is passed back to the platform that supplied it while the route is
    // unchanged.
    std::shared_ptr<ILocalUser> localUser() override { return UsersPlatform().localUser(); }
    void LoadUsers(
        const std::vector<std::string>& userIds,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) override {
        UsersPlatform().LoadUsers(userIds, std::move(callback));
    }
    void ReportProgress(const std::string& achievementID, double progress,
                        std::function<void(bool)> callback) override {
        AchievementsPlatform().ReportProgress(achievementID, progress, std::move(callback));
    }
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback) override {
        AchievementsPlatform().LoadAchievementDescriptions(std::move(callback));
    }
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)> callback) override {
        AchievementsPlatform().LoadAchievements(std::move(callback));
    }
    std::shared_ptr<IAchievement> CreateAchievement() override {
        return AchievementsPlatform().CreateAchievement();
    }
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> callback) override {
        LeaderboardsPlatform().ReportScore(score, board, std::move(callback));
    }
    void LoadScores(
        const std::string& leaderboardID,
        std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) override {
        LeaderboardsPlatform().LoadScores(leaderboardID, std::move(callback));
    }
    // Creating, loading and polling a board share one route. If that route changes in between, a
    // board made by one platform is handed to another.
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override {
        return LeaderboardsPlatform().CreateLeaderboard();
    }
    void ShowAchievementsUI() override { AchievementsPlatform().ShowAchievementsUI(); }
    void ShowLeaderboardUI() override { LeaderboardsPlatform().ShowLeaderboardUI(); }
    // Both Authenticate overloads are overridden together. A derived class that overrides just one
    // hides the other from calls made through its own type, though not from calls through the
    // interface.
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool)> callback) override {
        UsersPlatform().Authenticate(user, std::move(callback));
    }
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool, const std::string&)> callback) override {
        UsersPlatform().Authenticate(user, std::move(callback));
    }
    void LoadFriends(const std::shared_ptr<ILocalUser>& user,
                     std::function<void(bool)> callback) override {
        UsersPlatform().LoadFriends(user, std::move(callback));
    }
    void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                    std::function<void(bool)> callback) override {
        LeaderboardsPlatform().LoadScores(board, std::move(callback));
    }
    bool GetLoading(const std::shared_ptr<ILeaderboard>& board) override {
        return LeaderboardsPlatform().GetLoading(board);
    }

protected:
    // Returns a reference, so there must be a platform to give at any time an operation can be
    // called. Returning the object itself would make an operation that is not overridden call
    // itself without end; this holds for all three.
    virtual ISocialPlatform& UsersPlatform() = 0;
    virtual ISocialPlatform& AchievementsPlatform() = 0;
    virtual ISocialPlatform& LeaderboardsPlatform() = 0;
};
