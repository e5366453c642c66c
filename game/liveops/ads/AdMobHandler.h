#pragma once

#include <memory>
#include <string>

#include "game/liveops/ads/AAdsHandler.h"

namespace platform::ads {
class IAd;
class IAdNetwork;
}  // namespace platform::ads

namespace Quorvale::Ads {

// The handler of the paid ad network. Its account ids are settings
// ("platform.ads.admob.<android|ios>_<app|rewarded|interstitial|banner>_id"); the ids of this
// platform become the active ones. Results reach the users one second of real time after the
// network reports them.
class AdMobHandler : public AAdsHandler {
public:
    std::string androidAppId, androidRewardedId, androidInterstitialId, androidBannerId;
    std::string iosAppId, iosRewardedId, iosInterstitialId, iosBannerId;

    void PreloadRewardedVideoAd() override;
    void PreloadRewardedVideoAd(const std::string& tag) override;
    void ShowRewardedVideoAds() override;
    void ShowRewardedVideoAds(const std::string& tag) override { ShowRewardedVideoAds(); }
    bool IsRewardedVideoAvailable() override;
    bool IsRewardedVideoAvailable(const std::string& tag) override {
        return IsRewardedVideoAvailable();
    }
    void PreloadInterstitialAd() override;
    void PreloadInterstitialAd(const std::string& tag) override;
    void ShowInterstitialAd() override;
    void ShowInterstitialAd(const std::string& tag) override { ShowInterstitialAd(); }
    bool IsInterstitialAvailable() override;
    bool IsInterstitialAvailable(const std::string& tag) override {
        return IsInterstitialAvailable();
    }
    void ShowBannerAd(BannerPosition position, const std::string& tag) override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;
    void Init() override;

    // The network the handler drives; the platform's own unless set before the handler is
    // created (tests set theirs).
    static void SetNetwork(std::shared_ptr<platform::ads::IAdNetwork> network);
    static void ResetNetworkForTests() { network_.reset(); }

private:
    void SetupRewardedVideo();
    void SetupInterstitial();

    std::string appId_, rewardedId_, interstitialId_, bannerId_;
    std::shared_ptr<platform::ads::IAd> rewardBasedVideo_;
    std::shared_ptr<platform::ads::IAd> interstitial_;
    std::shared_ptr<platform::ads::IAd> bannerView_;
    bool _wasRewardedVideoSuccessfullyWatched = false;

    static std::shared_ptr<platform::ads::IAdNetwork> network_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::Ads
