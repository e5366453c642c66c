#pragma once

// Namespace platform::ads: the paid-advert network the ad handlers drive (rewarded videos,
// interstitials, banners). Every event is raised on the main loop.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform::ads {

struct AdRequest {
    std::vector<std::string> keywords;
};

enum class AdPosition { Top = 0, Bottom = 1 };

// The events of one advert. The text argument describes the event (the failure message for
// OnAdFailedToLoad).
struct AdEvents {
    engine::Event<const std::string&> OnAdLoaded;
    engine::Event<const std::string&> OnAdFailedToLoad;
    engine::Event<const std::string&> OnAdOpening;
    engine::Event<const std::string&> OnAdStarted;
    engine::Event<const std::string&> OnAdClosed;
    engine::Event<const std::string&> OnAdRewarded;
    engine::Event<const std::string&> OnAdLeavingApplication;
};

// One advert slot: a rewarded video, an interstitial or a banner.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert (a banner: makes it visible). Does nothing when none is loaded.
    virtual void Show() = 0;
    virtual void Hide() = 0;  // banners only
    virtual void Destroy() = 0;
    virtual bool IsShowing() const = 0;
    AdEvents events;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // The one shared rewarded-video object of the network.
    virtual std::shared_ptr<IAd> RewardedVideo(const std::string& unitId) = 0;
    virtual std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdPosition position) = 0;
};

}  // namespace platform::ads
