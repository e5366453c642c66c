/*
 * Keeps one ad handler alive for the whole game and starts it: Awake claims the instance and calls
 * the network's Init, then Start preloads a rewarded video if asked.
 */
#include "game/liveops/ads/AAdsHandler.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"

namespace Quorvale::Ads {

decltype(AAdsHandler::_instance) AAdsHandler::_instance;
const bool AAdsHandler::staticResets_ = [] {
    engine::StaticState::Add(&_instance, sizeof(_instance), [] { AAdsHandler::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void AAdsHandler::Awake() {
    if (Instance() && Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Set before Init, so code reached from there already finds Instance(); a duplicate has
    // returned above and sets up nothing.
    _instance = engine::Ref<AAdsHandler>(this);
    Init();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AAdsHandler::Start() {
    if (shouldPreloadRewardedVideo) PreloadRewardedVideoAd();
}

// Game audio pauses for an advert on iOS only; this build has no such target.
void AAdsHandler::OnAdAudioStarted() {}
void AAdsHandler::OnAdAudioFinished() {}

void AAdsHandler::RaiseDelayed(engine::Event<const std::string&>& event, std::string argument) {
    // The call holds `event` by reference and has this handler as owner, so pass only this
    // handler's own events.
    engine::DelayedCalls::CallAfterRealtime(
        1.0f, [&event, argument = std::move(argument)] { event.Invoke(argument); }, this);
}

}  // namespace Quorvale::Ads
