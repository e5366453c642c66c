#include "game/liveops/ads/AAdsHandler.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvale::Ads {

void AAdsHandler::Awake() {
    if (Instance() && Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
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
    engine::DelayedCalls::CallAfterRealtime(
        1.0f, [&event, argument = std::move(argument)] { event.Invoke(argument); }, this);
}

}  // namespace Quorvale::Ads
