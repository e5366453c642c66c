/*
 * Fills the ad handler interface with a network that never has an advert: requests are accepted
 * and ignored, and the availability questions answer false. Callers therefore cannot wait for a
 * result event after a show and have to ask for availability instead. The ad callbacks only log
 * what they are told.
 */
#pragma once

#include <string>

#include "game/liveops/ads/AAdsHandler.h"

namespace Quorvale::Ads {

// The handler of a network the game no longer serves: nothing loads or shows, nothing is ever
// available and no event is raised.
class HeyzapHandler : public AAdsHandler {
public:
    bool _showMediationTestSuite = false;
    bool _showInternalDebugLogs = false;
    bool _showThirdPartyDebugLogs = false;

    // The network's publisher id ("platform.ads.heyzap_publisher_id").
    static std::string PublisherID();

    void PreloadRewardedVideoAd() override {}
    void PreloadRewardedVideoAd(const std::string&) override {}
    void ShowRewardedVideoAds() override {}
    void ShowRewardedVideoAds(const std::string&) override {}
    // The rewarded video front relies on this answer: it sees that nothing can play and ends the
    // request through its own failure step, since no event would ever come from here.
    bool IsRewardedVideoAvailable() override { return false; }
    bool IsRewardedVideoAvailable(const std::string&) override { return false; }
    void PreloadInterstitialAd() override {}
    void PreloadInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd() override {}
    void ShowInterstitialAd(const std::string&) override {}
    bool IsInterstitialAvailable() override { return false; }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowBannerAd(BannerPosition, const std::string&) override {}
    void HideBannerAd() override {}
    void DestroyBannerAd() override {}
    void Init() override {}

    void BannerAdCallback(const std::string& state, const std::string& tag);
    void InterstitialAdCallback(const std::string& state, const std::string& tag);
    void RewardedVideoAdCallback(const std::string& state, const std::string& tag);
    void InternalDebugLogs(bool) {}
    void ThirdPartyDebugLogs(bool) {}
    void ExpensiveWork(bool) {}
};

}  // namespace Quorvale::Ads
