/*
 * Declares the social platform that talks directly to the phone's games service. It is built on a
 * service reference, creates its local user from it, and then forwards scores, achievements and
 * the service's own screens to it.
 */
#pragma once

#include <memory>

#include "game/profile/social/ISocialPlatform.h"
#include "platform/playgames/IPlayGamesPlatform.h"

// The phone's games service as the game's social platform.
class PlayGamesSocialPlatform : public ISocialPlatform {
public:
    // Reads the player's state from `games` during construction, so the service must be ready to
    // answer localUser() by then.
    explicit PlayGamesSocialPlatform(platform::playgames::IPlayGamesPlatform& games);

    // Gives the same object on every call; it is made in the constructor and not replaced, so
    // callers may keep it and watch its state change.
    std::shared_ptr<ILocalUser> localUser() override { return localUser_; }
    void LoadUsers(
        const std::vector<std::string>& userIds,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) override;
    void ReportProgress(const std::string& achievementID, double progress,
                        std::function<void(bool)> callback) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback) override;
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> callback) override;
    void LoadScores(
        const std::string& leaderboardID,
        std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    void ShowAchievementsUI() override { games_.ShowAchievementsUI(); }
    void ShowLeaderboardUI() override { games_.ShowLeaderboardUI(); }
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool)> callback) override;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool, const std::string&)> callback) override;
    void LoadFriends(const std::shared_ptr<ILocalUser>& user,
                     std::function<void(bool)> callback) override;
    void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                    std::function<void(bool)> callback) override;
    bool GetLoading(const std::shared_ptr<ILeaderboard>& board) override;

private:
    // Not owned. The service has to outlive this platform and also the users and boards it hands
    // out, since they keep the same reference.
    platform::playgames::IPlayGamesPlatform& games_;
    std::shared_ptr<ILocalUser> localUser_;
};
