/*
 * Fetches the publisher id from the shared settings on each call and turns the three ad callbacks
 * into info log lines.
 */
#include "game/liveops/ads/HeyzapHandler.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace Quorvale::Ads {

std::string HeyzapHandler::PublisherID() {
    return engine::Settings::Shared().GetString("platform.ads.heyzap_publisher_id");
}

// State and tag are only logged; the report changes nothing in the handler and reaches no
// subscriber.
void HeyzapHandler::BannerAdCallback(const std::string& state, const std::string& tag) {
    engine::Log::Info("BannerAdCallback AdState : " + state + " - AdTag : " + tag);
}

void HeyzapHandler::InterstitialAdCallback(const std::string& state, const std::string& tag) {
    engine::Log::Info("InterstitialAdCallback AdState : " + state + " - AdTag : " + tag);
}

void HeyzapHandler::RewardedVideoAdCallback(const std::string& state, const std::string& tag) {
    engine::Log::Info("RewardedVideoAdCallback AdState : " + state + " - AdTag : " + tag);
}

}  // namespace Quorvale::Ads
