#pragma once

#include <memory>

#include "game/profile/social/GameSparksSocialPlatform.h"
#include "game/profile/social/RoutedSocialPlatform.h"
#include "game/profile/social/SocialPlatformFactory.h"

// The provider over the game backend: every operation goes to its GameSparksSocialPlatform.
// Signing in with a success callback is the platform's own sign-in (AuthUser); the leaderboard
// operations go to the platform's one leaderboard, whose loads never call back.
class GameSparksSocialPlatformProvider : public RoutedSocialPlatform<ISocialPlatformProvider> {
public:
    // Makes the provider over the transport and registers it (kind GAMESPARKS).
    static std::shared_ptr<GameSparksSocialPlatformProvider> Create(
        GameSparksNetworkTransport& networkTransport);

    explicit GameSparksSocialPlatformProvider(GameSparksNetworkTransport& networkTransport);

    SocialPlatformProviderType GetProviderType() const override {
        return SocialPlatformProviderType::GAMESPARKS;
    }
    using RoutedSocialPlatform::Authenticate;
    using RoutedSocialPlatform::LoadScores;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool)> callback) override;
    void LoadScores(
        const std::string& leaderboardID,
        std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) override;
    void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                    std::function<void(bool)> callback) override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    bool GetLoading(const std::shared_ptr<ILeaderboard>& board) override;

    GameSparksSocialPlatform& Platform() { return *_gameSparksSocialPlatform; }

protected:
    ISocialPlatform& UsersPlatform() override { return *_gameSparksSocialPlatform; }
    ISocialPlatform& AchievementsPlatform() override { return *_gameSparksSocialPlatform; }
    ISocialPlatform& LeaderboardsPlatform() override { return *_gameSparksSocialPlatform; }

private:
    std::unique_ptr<GameSparksSocialPlatform> _gameSparksSocialPlatform;
};
