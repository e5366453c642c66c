#pragma once

#include <memory>

#include "game/profile/social/RoutedSocialPlatform.h"
#include "game/profile/social/SocialPlatformFactory.h"

// A provider made of three: the user and friends from one, achievements from another,
// leaderboards from a third. Every operation answers what the chosen provider answers.
class CustomSocialPlatformProvider : public RoutedSocialPlatform<ISocialPlatformProvider> {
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

protected:
    ISocialPlatform& UsersPlatform() override { return *providerDefault; }
    ISocialPlatform& AchievementsPlatform() override { return *providerAchievements; }
    ISocialPlatform& LeaderboardsPlatform() override { return *providerLeaderboards; }

private:
    std::shared_ptr<ISocialPlatformProvider> providerDefault;
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards;
    std::shared_ptr<ISocialPlatformProvider> providerAchievements;
};
