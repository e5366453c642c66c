#pragma once

#include <memory>

#include "game/profile/social/GameSparksSocialPlatform.h"
#include "game/profile/social/SocialPlatformFactory.h"

// The provider over the game backend: every operation goes to its GameSparksSocialPlatform.
class GameSparksSocialPlatformProvider : public ISocialPlatformProvider {
public:
    // Makes the provider over the transport and registers it (kind GAMESPARKS).
    static std::shared_ptr<GameSparksSocialPlatformProvider> Create(
        GameSparksNetworkTransport& networkTransport);

    explicit GameSparksSocialPlatformProvider(GameSparksNetworkTransport& networkTransport);

    SocialPlatformProviderType GetProviderType() const override {
        return SocialPlatformProviderType::GAMESPARKS;
    }
    std::shared_ptr<ILocalUser> localUser() override;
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
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool)> callback) override;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool, const std::string&)> callback) override;
    void LoadFriends(const std::shared_ptr<ILocalUser>& user,
                     std::function<void(bool)> callback) override;
    void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                    std::function<void(bool)> callback) override;
    bool GetLoading(const std::shared_ptr<ILeaderboard>& board) override;

    GameSparksSocialPlatform& Platform() { return *_gameSparksSocialPlatform; }

private:
    std::unique_ptr<GameSparksSocialPlatform> _gameSparksSocialPlatform;
};
