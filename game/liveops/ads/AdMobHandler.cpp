/*
 * Connects AdMob's rewarded video and interstitial to the common ad events. Init, run from the
 * base class's Awake, picks the ids for the platform, starts the network and calls one setup for
 * each of the two formats, which hooks the ad object's callbacks and turns them into the handler's
 * events. Without its own id or the app id, a format has no ad object: loading it does nothing, it
 * is reported as unavailable, and showing it raises only the hide event.
 */
#include "game/liveops/ads/AdMobHandler.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Settings.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::Ads {

decltype(AdMobHandler::network_) AdMobHandler::network_;
const bool AdMobHandler::staticResets_ = [] {
    engine::StaticState::Add(
        &network_, sizeof(network_), [] { AdMobHandler::ResetNetworkForTests(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

using engine::Log;

namespace {

// A tag travels as the request's single keyword; null sends none.
platform::ads::AdRequest RequestWith(const std::string* keyword) {
    platform::ads::AdRequest request;
    if (keyword) request.keywords.push_back(*keyword);
    return request;
}

// A non-empty field wins; otherwise the key is read under the prefix, for example
// platform.ads.admob.ios_app_id.
std::string OrSetting(const std::string& value, const char* key) {
    return value.empty()
               ? engine::Settings::Shared().GetString(std::string("platform.ads.admob.") + key)
               : value;
}

}  // namespace

// Call this before the handler awakes: Init falls back to the platform's network only when none is
// set, and takes its ad objects from the chosen one at once.
void AdMobHandler::SetNetwork(std::shared_ptr<platform::ads::IAdNetwork> network) {
    network_ = std::move(network);
}

void AdMobHandler::Init() {
    if (!network_) network_ = platform::PlatformServices::Shared().ads;
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        appId_ = OrSetting(iosAppId, "ios_app_id");
        rewardedId_ = OrSetting(iosRewardedId, "ios_rewarded_id");
        interstitialId_ = OrSetting(iosInterstitialId, "ios_interstitial_id");
        bannerId_ = OrSetting(iosBannerId, "ios_banner_id");
    } else {
        appId_ = OrSetting(androidAppId, "android_app_id");
        rewardedId_ = OrSetting(androidRewardedId, "android_rewarded_id");
        interstitialId_ = OrSetting(androidInterstitialId, "android_interstitial_id");
        bannerId_ = OrSetting(androidBannerId, "android_banner_id");
    }
    if (appId_.empty()) {
        Log::Error("AdMobHandler: Ad Mob app id is not set!");
        return;
    }
    network_->Initialize(appId_);
    // The two setups are independent: a missing rewarded id ends only the first.
    SetupRewardedVideo();
    SetupInterstitial();
}

void AdMobHandler::SetupRewardedVideo() {
    if (rewardedId_.empty()) {
        Log::Error("AdMobHandler: Ad Mob rewarded ad Id is not set !");
        return;
    }
    rewardBasedVideo_ = network_->RewardedVideo(rewardedId_);
    auto& ev = rewardBasedVideo_->events;
    // The shared video object outlives this handler: every hook checks that it still lives.
    engine::Ref<AdMobHandler> self(this);
    ev.OnAdFailedToLoad.Add([self](const std::string& message) {
        if (!self) return;
        self->OnRewardedVideoAdFetchFailed.Invoke(message);
        Log::Error("AdMobHandler: Failed to load with message: " + message);
    });
    ev.OnAdStarted.Add([self](const std::string&) {
        if (self) self->OnAdAudioStarted();
    });
    ev.OnAdOpening.Add([self](const std::string& args) {
        if (self) self->RaiseDelayed(self->OnRewardedVideoAdShow, args);
    });
    ev.OnAdClosed.Add([self](const std::string& args) {
        if (!self) return;
        self->OnAdAudioFinished();
        // The raw pointer is used a second later, so the delayed call must keep the handler as its
        // owner; that drops the call when the handler is gone.
        AdMobHandler* handler = self.Get();
        engine::DelayedCalls::CallAfterRealtime(
            1.0f,
            [handler, args] {
                handler->OnRewardedVideoAdHide.Invoke(args);
                // The flag is read after the delay, so a reward reported within the second after
                // closing still counts. It is cleared on use; otherwise the next video closed
                // early would pass as watched.
                if (handler->_wasRewardedVideoSuccessfullyWatched) {
                    handler->_wasRewardedVideoSuccessfullyWatched = false;
                    handler->OnRewardedVideoAdResultComplete.Invoke(args);
                    handler->PreloadInterstitialAd();
                } else {
                    // An unwatched video raises both events, so code listening to both is called
                    // twice for one close.
                    handler->OnRewardedVideoAdResultIncomplete.Invoke(args);
                    handler->OnRewardedVideoAdShowFailed.Invoke(args);
                }
            },
            handler);
    });
    ev.OnAdLoaded.Add([self](const std::string& args) {
        if (self) self->OnRewardedVideoAdAvailable.Invoke(args);
    });
    ev.OnAdRewarded.Add([self](const std::string&) {
        if (self) self->_wasRewardedVideoSuccessfullyWatched = true;
    });
}

void AdMobHandler::SetupInterstitial() {
    if (interstitialId_.empty()) {
        Log::Error("AdMobHandler: Ad Mob interstitial ad Id is not set !");
        return;
    }
    interstitial_ = network_->CreateInterstitial(interstitialId_);
    auto& ev = interstitial_->events;
    engine::Ref<AdMobHandler> self(this);
    ev.OnAdClosed.Add([self](const std::string& args) {
        if (!self) return;
        self->OnAdAudioFinished();
        self->RaiseDelayed(self->OnInterstitialAdHide, args);
    });
    ev.OnAdFailedToLoad.Add([self](const std::string& message) {
        if (self) self->OnInterstitialAdFetchFailed.Invoke(message);
    });
    ev.OnAdLoaded.Add([self](const std::string& args) {
        if (self) self->OnInterstitialAdAvailable.Invoke(args);
    });
    ev.OnAdOpening.Add([self](const std::string& args) {
        if (!self) return;
        self->OnAdAudioStarted();
        // Raised at once, while the rewarded video's show event waits one second.
        self->OnInterstitialAdShow.Invoke(args);
    });
    // Loading starts only after the hooks are in place, so the result of this first load reaches
    // them. The rewarded video gets no load in its setup; it waits for Start or a caller.
    PreloadInterstitialAd();
}

void AdMobHandler::PreloadRewardedVideoAd() {
    if (rewardBasedVideo_) rewardBasedVideo_->LoadAd(RequestWith(nullptr));
}

void AdMobHandler::PreloadRewardedVideoAd(const std::string& tag) {
    if (rewardBasedVideo_) rewardBasedVideo_->LoadAd(RequestWith(&tag));
}

void AdMobHandler::ShowRewardedVideoAds() {
    if (rewardBasedVideo_ && rewardBasedVideo_->IsLoaded()) {
        rewardBasedVideo_->Show();
    } else {
        // With nothing loaded the hide event comes immediately, so code waiting for the end of the
        // video is not left hanging. No result event follows, so hide alone does not mean a
        // reward.
        OnRewardedVideoAdHide.Invoke("");
    }
}

bool AdMobHandler::IsRewardedVideoAvailable() {
    return rewardBasedVideo_ && rewardBasedVideo_->IsLoaded();
}

void AdMobHandler::PreloadInterstitialAd() {
    if (interstitial_) interstitial_->LoadAd(RequestWith(nullptr));
}

void AdMobHandler::PreloadInterstitialAd(const std::string& tag) {
    if (interstitial_) interstitial_->LoadAd(RequestWith(&tag));
}

void AdMobHandler::ShowInterstitialAd() {
    if (interstitial_ && interstitial_->IsLoaded()) {
        interstitial_->Show();
    } else {
        // Same answer as for a rewarded video that is not ready: hide is raised within this call
        // and with an empty argument, not after the one-second delay of a real close.
        OnInterstitialAdHide.Invoke("");
    }
}

bool AdMobHandler::IsInterstitialAvailable() {
    return interstitial_ && interstitial_->IsLoaded();
}

// No banner view is set up; these act on one when it exists.
void AdMobHandler::ShowBannerAd(BannerPosition position, const std::string&) {
    if (!bannerView_) return;
    bannerView_->Show();
    (void)position;
}

void AdMobHandler::HideBannerAd() {
    if (bannerView_) bannerView_->Hide();
}

void AdMobHandler::DestroyBannerAd() {
    if (bannerView_) bannerView_->Destroy();
}

}  // namespace Quorvale::Ads
