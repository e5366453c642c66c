#pragma once

#include <map>
#include <memory>

#include "game/profile/social/ISocialPlatform.h"

// A social platform for one kind of service.
class ISocialPlatformProvider : public ISocialPlatform {
public:
    enum class SocialPlatformProviderType : int { GOOGLE_PLAY = 0, GAMESPARKS = 1, CUSTOM = 2 };
    virtual SocialPlatformProviderType GetProviderType() const = 0;
};

// Picks the provider the game should use now.
class ISocialProviderMediator {
public:
    virtual ~ISocialProviderMediator() = default;
    virtual std::shared_ptr<ISocialPlatformProvider> GetCurrentlySelectedProvider() = 0;
};

// Selects the backend provider when one is registered.
class SaltreignSocialPlatformMediator : public ISocialProviderMediator {
public:
    std::shared_ptr<ISocialPlatformProvider> GetCurrentlySelectedProvider() override;
};

// The registry of social platform providers, one per kind. Providers register themselves when
// they are made (the first of a kind wins) and stay for the rest of the run.
class SocialPlatformFactory {
public:
    using SocialPlatformProviderType = ISocialPlatformProvider::SocialPlatformProviderType;

    SocialPlatformFactory() = delete;
    // Adds the provider under its kind unless that kind has one already.
    static void RegisterProvider(std::shared_ptr<ISocialPlatformProvider> provider);
    // The provider of a kind; none when that kind has none.
    static std::shared_ptr<ISocialPlatformProvider> GetProviderByType(
        SocialPlatformProviderType kind);
    static ISocialProviderMediator& GetCurrentMediator();
    // The mediator's choice; none when it has none.
    static std::shared_ptr<ISocialPlatformProvider> GetCurrentProvider();
    // Forgets every provider (tests).
    static void ResetForTests();

private:
    static std::map<SocialPlatformProviderType, std::shared_ptr<ISocialPlatformProvider>>&
    providers();
};
