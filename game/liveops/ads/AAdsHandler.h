#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/serial/Fields.h"

namespace Quorvale::Ads {

enum class BannerPosition { Top = 0, Bottom = 1 };

// The one front of the outside ad networks: rewarded videos, interstitials and banners with
// load, show and availability operations and their result events. The first handler created
// becomes the game-wide `Instance` and lives across scenes; later copies remove themselves.
// Results are raised on the main loop; the users add and remove their listeners with an owner.
class AAdsHandler : public engine::Behaviour {
public:
    static AAdsHandler* Instance() { return _instance.Get(); }

    bool shouldPreloadRewardedVideo = false;
    BannerPosition bannerPosition = BannerPosition::Top;

    engine::Event<const std::string&> OnRewardedVideoAdAvailable;
    engine::Event<const std::string&> OnRewardedVideoAdShow;
    engine::Event<const std::string&> OnRewardedVideoAdHide;
    engine::Event<const std::string&> OnRewardedVideoAdShowFailed;
    engine::Event<const std::string&> OnRewardedVideoAdFetchFailed;
    engine::Event<const std::string&> OnRewardedVideoAdResultComplete;
    engine::Event<const std::string&> OnRewardedVideoAdResultIncomplete;
    engine::Event<const std::string&> OnInterstitialAdAvailable;
    engine::Event<const std::string&> OnInterstitialAdShow;
    engine::Event<const std::string&> OnInterstitialAdHide;
    engine::Event<const std::string&> OnInterstitialAdShowFailed;
    engine::Event<const std::string&> OnInterstitialAdFetchFailed;
    engine::Event<const std::string&> OnBannerAdLoaded;
    engine::Event<const std::string&> OnBannerAdError;
    engine::Event<const std::string&> OnBannerAdLeaveApplication;

    virtual void PreloadRewardedVideoAd() = 0;
    virtual void PreloadRewardedVideoAd(const std::string& tag) = 0;
    virtual void ShowRewardedVideoAds() = 0;
    virtual void ShowRewardedVideoAds(const std::string& tag) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& tag) = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual void PreloadInterstitialAd(const std::string& tag) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowInterstitialAd(const std::string& tag) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsInterstitialAvailable(const std::string& tag) = 0;
    virtual void ShowBannerAd(BannerPosition position, const std::string& tag) = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void Init() = 0;

    void Awake() override;
    virtual void OnAdAudioStarted();
    virtual void OnAdAudioFinished();
    void Start() override;

    // Forgets the instance (tests).
    static void ResetForTests() { _instance = {}; }

protected:
    // Raises `event` after one second of real time (also while the time scale is 0), unless
    // this handler is gone by then.
    void RaiseDelayed(engine::Event<const std::string&>& event, std::string argument);

private:
    static engine::Ref<AAdsHandler> _instance;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::Ads

SALTREIGN_ENUM(Quorvale::Ads::BannerPosition, "Quorvale.Ads.BannerPosition",
               {Quorvale::Ads::BannerPosition::Top, "Top"},
               {Quorvale::Ads::BannerPosition::Bottom, "Bottom"})
