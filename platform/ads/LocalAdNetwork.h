#pragma once

#include "platform/ads/IAdNetwork.h"
#include "platform/common/ServiceContext.h"

namespace platform::ads {

// Adverts that "play" on this machine: a load answers OnAdLoaded after
// "platform.ads.load_delay_ms" (OnAdFailedToLoad("No fill") when "platform.ads.fill" is false);
// showing raises OnAdOpening and OnAdStarted on the next frame and, "platform.ads.show_delay_ms"
// later, OnAdRewarded (rewarded videos, unless "platform.ads.reward" is false) then OnAdClosed.
// Each show uses up the loaded advert. Script: "ads.Load" (fail = failed load, `text` the
// message), "ads.Reward" (fail = closed before the reward).
class LocalAdNetwork : public IAdNetwork {
public:
    explicit LocalAdNetwork(ServiceContext context) : context_(std::move(context)) {}
    void Initialize(const std::string& appId) override;
    std::shared_ptr<IAd> RewardedVideo(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdPosition position) override;

private:
    ServiceContext context_;
    std::shared_ptr<IAd> rewarded_;
};

// The do-nothing network: nothing ever loads, shows or raises an event.
class NullAdNetwork : public IAdNetwork {
public:
    void Initialize(const std::string&) override {}
    std::shared_ptr<IAd> RewardedVideo(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdPosition position) override;
};

}  // namespace platform::ads
