#pragma once

#include <memory>

#include "game/profile/social/SocialPlatformFactory.h"

// A provider made of three: the user and friends from one, achievements from another,
// leaderboards from a third. Every operation answers what the chosen provider answers.
class CustomSocialPlatformProvider : public ISocialPlatformProvider {
public:
    // Makes the provider and registers it (kind CUSTOM).
    static std::shared_ptr<CustomSocialPlatformProvider> Create(
        std::shared_ptr<ISocialPlatformProvider> providerDefault,
        std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
        std::shared_ptr<ISocialPlatformProvider> providerAchievements);

    CustomSocialPlatformProvider(std::shared_ptr<ISocialPlatformProvider> providerDefault,
                                 std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
                                 std::shared_ptr<ISocialPlatformProvider> providerAchievements);

    SocialPlatformProviderType GetProviderType() const override {
        return SocialPlatformProviderType::CUSTOM;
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

private:
    std::shared_ptr<ISocialPlatformProvider> providerDefault;
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards;
    std::shared_ptr<ISocialPlatformProvider> providerAchievements;
};
