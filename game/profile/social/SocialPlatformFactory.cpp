/*
 * Keeps a map from provider kind to provider and answers which one the game should use.
 * RegisterProvider fills the map, and GetCurrentProvider asks the mediator, which looks up the
 * GAMESPARKS kind in that same map. The result is null until a provider of that kind has
 * registered, so callers must test it.
 */
#include "game/profile/social/SocialPlatformFactory.h"

#include "engine/core/StaticState.h"

std::shared_ptr<ISocialPlatformProvider>
SaltreignSocialPlatformMediator::GetCurrentlySelectedProvider() {
    return SocialPlatformFactory::GetProviderByType(
        SocialPlatformFactory::SocialPlatformProviderType::GAMESPARKS);
}

std::map<SocialPlatformFactory::SocialPlatformProviderType,
         std::shared_ptr<ISocialPlatformProvider>>&
SocialPlatformFactory::providers() {
    static std::map<SocialPlatformProviderType, std::shared_ptr<ISocialPlatformProvider>> all;
    SALTREIGN_RESET_LOCAL_IN(Services, all, SocialPlatformFactory::ResetForTests());
    return all;
}

void SocialPlatformFactory::RegisterProvider(std::shared_ptr<ISocialPlatformProvider> provider) {
    if (!provider) return;
    // try_emplace takes the pointer by reference and moves from it only when the kind is new, so
    // GetProviderType still reads a live provider.
    providers().try_emplace(provider->GetProviderType(), std::move(provider));
}

std::shared_ptr<ISocialPlatformProvider> SocialPlatformFactory::GetProviderByType(
    SocialPlatformProviderType kind) {
    auto it = providers().find(kind);
    return it == providers().end() ? nullptr : it->second;
}

ISocialProviderMediator& SocialPlatformFactory::GetCurrentMediator() {
    static SaltreignSocialPlatformMediator mediator;
    SALTREIGN_CONSTANT_STATIC(mediator);
    return mediator;
}

std::shared_ptr<ISocialPlatformProvider> SocialPlatformFactory::GetCurrentProvider() {
    return GetCurrentMediator().GetCurrentlySelectedProvider();
}

void SocialPlatformFactory::ResetForTests() {
    providers().clear();
}
