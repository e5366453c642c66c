#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Quorvale::LoadingScreen {

// What the loading screen asks of the advert service. ShowInterstitialAd always ends in one of
// the two notifications: OnInterstitialAdHide (at once with an empty text when no interstitial
// is loaded, about one real second after a shown one closes) or OnInterstitialAdShowFailed.
// Notifications arrive on the main loop, subscribers in subscription order.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    virtual void ShowInterstitialAd() = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual void HideBannerAd() = 0;

    engine::Event<std::string> OnInterstitialAdHide;
    engine::Event<std::string> OnInterstitialAdShowFailed;
};

// The live-operations fronts the loading screen reads, set by the game's start-up. Left empty,
// there is no advert service (no advert is ever shown) and no test build.
struct LoadingScreenServices {
    // The live advert service, or nullptr.
    static inline std::function<IInterstitialAds*()> AdsHandler;
    // The product catalogue's test flag and test version (0 without a catalogue).
    static inline std::function<bool()> TestMode;
    static inline std::function<int()> TestVersion;

    static IInterstitialAds* Ads() { return AdsHandler ? AdsHandler() : nullptr; }
};

}  // namespace Quorvale::LoadingScreen
