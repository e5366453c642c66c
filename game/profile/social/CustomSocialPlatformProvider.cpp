/*
 * Builds a provider out of three others and registers it with the factory, so that each group of
 * calls reaches its own provider.
 */
#include "game/profile/social/CustomSocialPlatformProvider.h"

// All three pointers must be set, as the routing methods dereference them untested. One provider
// may fill several roles, since ownership is shared.
std::shared_ptr<CustomSocialPlatformProvider> CustomSocialPlatformProvider::Create(
    std::shared_ptr<ISocialPlatformProvider> providerDefault,
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
    std::shared_ptr<ISocialPlatformProvider> providerAchievements) {
    auto provider = std::make_shared<CustomSocialPlatformProvider>(std::move(providerDefault),
                                                                   std::move(providerLeaderboards),
                                                                   std::move(providerAchievements));
    SocialPlatformFactory::RegisterProvider(provider);
    return provider;
}

// Does not register the object; only Create does that.
CustomSocialPlatformProvider::CustomSocialPlatformProvider(
    std::shared_ptr<ISocialPlatformProvider> providerDefault,
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
    std::shared_ptr<ISocialPlatformProvider> providerAchievements)
    : providerDefault(std::move(providerDefault)),
      providerLeaderboards(std::move(providerLeaderboards)),
      providerAchievements(std::move(providerAchievements)) {}
