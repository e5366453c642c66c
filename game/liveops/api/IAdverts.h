#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/core/Providers.h"

namespace Quorvale::Ads {

// The interstitial adverts as the loading screen sees them. ShowInterstitialAd always ends in
// one of the two notifications: OnInterstitialAdHide (at once with an empty text when no
// interstitial is loaded, about one real second after a shown one closes) or
// OnInterstitialAdShowFailed. Notifications arrive on the main loop, subscribers in
// subscription order.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    virtual void ShowInterstitialAd() = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual void HideBannerAd() = 0;

    engine::Event<std::string> OnInterstitialAdHide;
    engine::Event<std::string> OnInterstitialAdShowFailed;
};

}  // namespace Quorvale::Ads

// What the scene loader, the loading screen, the new game and the video front ask of the
// adverts: the advert handler, its banner and interstitials, the loading screen's advert
// cool-down and the remote switch for adverts. Without a provider no advert is ever shown.
class IAdverts {
public:
    static constexpr std::string_view kName = "IAdverts";
    virtual ~IAdverts() = default;

    // The live interstitial service, or nullptr when there is none.
    virtual Quorvale::Ads::IInterstitialAds* InterstitialAds() {
        providers::Unbuilt("IAdverts::InterstitialAds");
        return nullptr;
    }
    // An advert handler exists (no); show the top banner; hide the banner.
    virtual bool HasAdsHandler() {
        providers::Unbuilt("IAdverts::HasAdsHandler");
        return false;
    }
    virtual void ShowTopBanner() { providers::Unbuilt("IAdverts::ShowTopBanner"); }
    virtual void HideBanner() { providers::Unbuilt("IAdverts::HideBanner"); }
    // The adverts remote switch: asked the first time, later its known state (off).
    virtual bool AdsEnabled() {
        providers::Unbuilt("IAdverts::AdsEnabled");
        return false;
    }
    // The loading screen finishes through its timed fake-load step with the advert forced.
    virtual void FinishLoadingWithAdvert() {
        providers::Unbuilt("IAdverts::FinishLoadingWithAdvert");
    }
    // Restarts the loading screen's advert cool-down.
    virtual void RestartAdCooldown() { providers::Unbuilt("IAdverts::RestartAdCooldown"); }
    // New game: suppresses the next loading screen's advert and starts the advert cool-down.
    virtual void PrepareGameLoad() { providers::Unbuilt("IAdverts::PrepareGameLoad"); }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IAdverts, InterstitialAds);
        SALTREIGN_UNBUILT(out, P, IAdverts, HasAdsHandler);
        SALTREIGN_UNBUILT(out, P, IAdverts, ShowTopBanner);
        SALTREIGN_UNBUILT(out, P, IAdverts, HideBanner);
        SALTREIGN_UNBUILT(out, P, IAdverts, AdsEnabled);
        SALTREIGN_UNBUILT(out, P, IAdverts, FinishLoadingWithAdvert);
        SALTREIGN_UNBUILT(out, P, IAdverts, RestartAdCooldown);
        SALTREIGN_UNBUILT(out, P, IAdverts, PrepareGameLoad);
    }
};
