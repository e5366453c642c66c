/*
 * Carries the current rewarded video request from the call to its result, through static state
 * shared by all callers. ShowRewardVideo stores the callbacks, subscribes to the ad handler's
 * events and starts the show. The handler's later answer arrives in CompletionStep or FailureStep,
 * which run the matching callback, unsubscribe and see to the next load. When nothing can play,
 * ShowRewardVideo calls FailureStep itself. WatchAdButton is one such caller and passes a
 * completed video on as its own event.
 */
#include "game/liveops/ads/VideoAdHandler.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/api/IAdverts.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/api/IScreens.h"

namespace Quorvale::Ads {

decltype(VideoAdHandler::callBack_) VideoAdHandler::callBack_;
// Runs during static initialisation, when some of the statics listed here are not yet constructed;
// that works because only their addresses and sizes are taken. showCallEndedAlone_ has its own
// reset because ResetForTests does not touch it.
const bool VideoAdHandler::staticResets_ = [] {
    engine::StaticState::Add(&callBack_, sizeof(callBack_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&failedCallback_, sizeof(failedCallback_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&startCallback_, sizeof(startCallback_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&message_, sizeof(message_), [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&loadAdDelay_, sizeof(loadAdDelay_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&watchingAd_, sizeof(watchingAd_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&listeningResult_, sizeof(listeningResult_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&listeningStart_, sizeof(listeningStart_),
                             [] { VideoAdHandler::ResetForTests(); });
    engine::StaticState::Add(&showCallEndedAlone_, sizeof(showCallEndedAlone_),
                             [] { VideoAdHandler::showCallEndedAlone_ = false; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();
decltype(VideoAdHandler::failedCallback_) VideoAdHandler::failedCallback_;
decltype(VideoAdHandler::startCallback_) VideoAdHandler::startCallback_;
decltype(VideoAdHandler::message_) VideoAdHandler::message_;
decltype(VideoAdHandler::loadAdDelay_) VideoAdHandler::loadAdDelay_ = 0;
decltype(VideoAdHandler::watchingAd_) VideoAdHandler::watchingAd_ = false;
decltype(VideoAdHandler::listeningResult_) VideoAdHandler::listeningResult_ = false;
decltype(VideoAdHandler::listeningStart_) VideoAdHandler::listeningStart_ = false;
decltype(VideoAdHandler::showCallEndedAlone_) VideoAdHandler::showCallEndedAlone_ = false;

namespace {

// Owner keys of the front's listeners on the ad handler.
const int kResultKey = 0;
// Only the addresses of these keys matter: all hold 0 but are distinct objects, so removing the
// listeners of one key leaves those of the others.
const int kStartKey = 0;
const int kShowCallKey = 0;

constexpr float kReloadDelaySeconds = 30.0f;

}  // namespace

void VideoAdHandler::ResetForTests() {
    callBack_.Clear();
    failedCallback_.Clear();
    startCallback_.Clear();
    message_.reset();
    engine::DelayedCalls::Kill(loadAdDelay_);
    loadAdDelay_ = 0;
    watchingAd_ = false;
    listeningResult_ = false;
    listeningStart_ = false;
}

std::string VideoAdHandler::Text(const std::string& term, const std::string& fallback) {
    std::string text = providers::Provider<IScreens>::Get().Localize(term);
    return text.empty() ? fallback : text;
}

bool VideoAdHandler::IsRewardedVideoAvailable() {
    AAdsHandler* handler = AAdsHandler::Instance();
    return handler && handler->IsRewardedVideoAvailable();
}

void VideoAdHandler::ShowRewardVideo(Callback cb, const engine::Object* owner) {
    if (IsRewardedVideoAvailable()) {
        ShowRewardVideo(std::move(cb), {}, {}, owner);
        return;
    }
    std::string id = providers::Provider<IScreens>::Get().MessageBox(
        Text("SpecialReward/Load Reward", ""), Text("SpecialReward/Video reward", ""));
    // Kept so that a later CompletionStep can close this box; an empty id does not overwrite an
    // earlier one.
    if (!id.empty()) message_ = id;
    if (AAdsHandler* handler = AAdsHandler::Instance()) handler->PreloadRewardedVideoAd();
}

void VideoAdHandler::ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart,
                                     const engine::Object* owner) {
    // A given callback replaces the stored one, so two requests are not both paid for one video;
    // an empty one leaves what is stored.
    if (onComplete) {
        callBack_.Clear();
        callBack_.Add(owner, std::move(onComplete));
    }
    if (onFail) {
        failedCallback_.Clear();
        failedCallback_.Add(owner, std::move(onFail));
    }
    AAdsHandler* handler = AAdsHandler::Instance();
    // The flag keeps repeated requests from subscribing twice, which would run the result steps
    // twice for one video.
    if (handler && !listeningResult_) {
        handler->OnRewardedVideoAdResultComplete.Add(&kResultKey, &CompletionStep);
        handler->OnRewardedVideoAdShowFailed.Add(&kResultKey, &FailureStep);
        listeningResult_ = true;
    }
    // Availability is asked again below, in case the load finishes inside this call.
    if (handler && !handler->IsRewardedVideoAvailable()) handler->PreloadRewardedVideoAd();

    // A show that cannot play anything (nothing loaded) answers with the hide event alone,
    // inside the call, or, on a network that serves nothing, not at all.
    bool endedAlone = !handler || !handler->IsRewardedVideoAvailable();
    if (handler) {
        // The listener writes to a local variable by reference, so it must be gone before this
        // function returns; hence the removal straight after the show call.
        handler->OnRewardedVideoAdHide.Add(
            &kShowCallKey, [&endedAlone](const std::string&) { endedAlone = true; });
        handler->ShowRewardedVideoAds();
        handler->OnRewardedVideoAdHide.RemoveAll(&kShowCallKey);
    }

    if (onStart) {
        startCallback_.Add(owner, std::move(onStart));
        if (handler && !listeningStart_) {
            handler->OnRewardedVideoAdShow.Add(&kStartKey, &StartStep);
            listeningStart_ = true;
        }
    }
    // Set before FailureStep, which clears it; the other way round WatchingAd() would stay true
    // after a request that showed nothing.
    watchingAd_ = true;
    if (endedAlone) {
        engine::Log::Info("VideoAdHandler: no video could be shown; the request ends unrewarded");
        FailureStep("");
    }
}

void VideoAdHandler::StartStep(const std::string&) {
    startCallback_.Invoke();
    if (AAdsHandler* handler = AAdsHandler::Instance()) {
        handler->OnRewardedVideoAdShow.RemoveAll(&kStartKey);
    }
    listeningStart_ = false;
    startCallback_.Clear();
}

void VideoAdHandler::StopListening() {
    if (AAdsHandler* handler = AAdsHandler::Instance()) {
        handler->OnRewardedVideoAdResultComplete.RemoveAll(&kResultKey);
        handler->OnRewardedVideoAdShowFailed.RemoveAll(&kResultKey);
        handler->OnRewardedVideoAdShow.RemoveAll(&kStartKey);
    }
    // The flags drop even without a handler, so the next request subscribes afresh.
    listeningResult_ = false;
    listeningStart_ = false;
}

void VideoAdHandler::CompletionStep(const std::string&) {
    // Copied and cleared before it runs, so a second result event finds no callback and pays
    // nothing.
    auto callback = callBack_;
    callBack_.Clear();
    failedCallback_.Clear();
    startCallback_.Clear();
    callback.Invoke();
    StopListening();
    // Leaves a single pending reload, 30 real seconds after the latest completion: with
    // completions at 0 s and 20 s, the load is asked for at 50 s only.
    engine::DelayedCalls::Kill(loadAdDelay_);
    loadAdDelay_ = engine::DelayedCalls::CallAfterRealtime(kReloadDelaySeconds, [] {
        if (AAdsHandler* handler = AAdsHandler::Instance()) handler->PreloadRewardedVideoAd();
    });
    providers::Provider<IAdverts>::Get().RestartAdCooldown();
    if (message_) {
        providers::Provider<IScreens>::Get().CloseMenu(*message_);
        message_.reset();
    }
    watchingAd_ = false;
}

void VideoAdHandler::FailureStep(const std::string&) {
    auto callback = failedCallback_;
    callBack_.Clear();
    failedCallback_.Clear();
    startCallback_.Clear();
    callback.Invoke();
    StopListening();
    // Asks for the next video at once, whereas a completed one waits out the reload delay.
    if (AAdsHandler* handler = AAdsHandler::Instance()) handler->PreloadRewardedVideoAd();
    providers::Provider<IScreens>::Get().MessageBox(
        Text("General/VideoFail", "Failed to show a video ad"), Text("Messages/Error Title", ""));
    watchingAd_ = false;
}

void WatchAdButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &WatchAdButton::Clicked);
    }
}

void WatchAdButton::Clicked() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Watch Resupply Shop in the shop");
    // The button is also the owner, so the callback and its bare pointer are dropped if the button
    // is destroyed while the video plays.
    VideoAdHandler::ShowRewardVideo([this] { Finished(); }, this);
}

void WatchAdButton::Finished() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Complete Resupply Shop in the shop");
    OnAdFinished.Invoke();
}

}  // namespace Quorvale::Ads
