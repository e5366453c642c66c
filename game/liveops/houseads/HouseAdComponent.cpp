/*
 * Carries a house advert from load request to screen. An address built by LoadRequest can go to
 * FetchBanner, whose parsed reply feeds both LoadPicture, which fills the image, and StoreAdvert,
 * which keeps the slot, id and link. The routines hand results back through pointer arguments, so
 * the caller keeps those targets alive until the routine ends. The overlay adds a life cycle on
 * top: prepared hidden, shown with game time stopped, then closed once and destroyed.
 */
#include "game/liveops/houseads/HouseAdComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::HouseAds {

decltype(HouseAdComponent::platform_) HouseAdComponent::platform_;
// This initializer runs during static initialisation and registers a reset that drops the stored
// pointer, after which Platform() fetches the shared one again.
const bool HouseAdComponent::staticResets_ = [] {
    engine::StaticState::Add(
        &platform_, sizeof(platform_), [] { HouseAdComponent::platform_.reset(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void HouseAdComponent::SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform) {
    platform_ = std::move(platform);
}

// The shared platform is looked up on first use and then kept. Passing null to SetPlatform makes
// the next call look it up again.
platform::android::IAndroidPlatform& HouseAdComponent::Platform() {
    if (!platform_) platform_ = platform::PlatformServices::Shared().android;
    return *platform_;
}

std::string HouseAdComponent::LoadRequest(const std::string& base, const std::string& page,
                                          int number) {
    return BuildRequest(base, page,
                        {{"load", std::to_string(number)},
                         {"bid", qv_interstitial::GBundleId},
                         {"deviceid", qv_interstitial::UniqueIdentifier}});
}

engine::Routine HouseAdComponent::FetchBanner(std::string url, std::optional<BannerReply>* reply) {
    // Cleared first, so each early exit below leaves the caller with an empty reply instead of an
    // older one.
    reply->reset();
    std::optional<std::string> body;
    co_await FetchReply(std::move(url), &body);
    if (!body) co_return;
    ParsedReply parsed = ParseReply(*body);
    if (!parsed.isXml) {
        engine::Log::Warning("House ads: the load reply is not XML");
        co_return;
    }
    if (!parsed.banner) {
        engine::Log::Info("House ads: the load reply holds no advert");
        co_return;
    }
    *reply = std::move(parsed.banner);
}

engine::Routine HouseAdComponent::LoadPicture(const BannerReply& reply, bool* shown) {
    *shown = false;
    auto image = reply.Text("image");
    // Checked before the download, so no picture is fetched for a reply that StoreAdvert would
    // refuse.
    if (!image || !reply.Text("spotid") || !reply.Text("adid") || !reply.Text("link")) {
        engine::Log::Warning("House ads: the load reply lacks an advert element");
        co_return;
    }
    std::optional<std::string> picture;
    co_await FetchPicture(*image, &picture);
    if (!picture) co_return;
    auto sprite = AdvertSprite(&bannerimg);
    if (auto* target = instImage.Get()) target->SetSprite(sprite);
    *shown = true;
}

bool HouseAdComponent::StoreAdvert(const BannerReply& reply) {
    auto slot = reply.Text("spotid");
    auto advert = reply.Text("adid");
    auto link = reply.Text("link");
    // All three are checked before the first assignment, so a refused reply leaves the previous
    // slot, id and link together.
    if (!slot || !advert || !link) {
        engine::Log::Warning("House ads: the load reply lacks an advert element");
        return false;
    }
    spotid = *slot;
    adid = *advert;
    blink = *link;
    return true;
}

void HouseAdComponent::SendReport(std::string url) {
    StartCoroutine(Report(std::move(url)));
}

engine::Routine HouseAdComponent::Report(std::string url) {
    std::optional<std::string> body;
    co_await FetchReply(std::move(url), &body);
}

void SizeOverlay(engine::GameObject* canvas, engine::Image* image, bool landscapeLeft) {
    if (image) {
        // Both sides are 96% of the reference resolution: 1024 * 0.96 = 983.04 and 768 * 0.96 =
        // 737.28.
        const engine::Vector2 size =
            landscapeLeft ? engine::Vector2{983.04f, 737.28f} : engine::Vector2{737.28f, 983.04f};
        if (auto* rect = image->rectTransform()) rect->SetSizeDelta(size);
    }
    if (canvas) {
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
            scaler->SetReferenceResolution(landscapeLeft ? engine::Vector2{1024, 768}
                                                         : engine::Vector2{768, 1024});
        }
    }
}

void HouseAdOverlay::PrepareOverlay() {
    engine::Object::DontDestroyOnLoad(gameObject());
    SizeOverlay(instcanvas.Get(), instImage.Get(), LandscapeLeft);
    if (auto* canvas = instcanvas.Get()) canvas->SetActive(false);
}

void HouseAdOverlay::ShowOverlay() {
    if (auto* canvas = instcanvas.Get()) canvas->SetActive(true);
    // Read before the scale is set to 0; in the other order closenow would restore 0 and the game
    // would stay stopped.
    pausedScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    shown_ = true;
}

void HouseAdOverlay::closenow() {
    // Time is given back only if the overlay was shown, and at once, before the canvas disappears.
    // An overlay that was never shown skips this but is still destroyed.
    if (shown_) {
        shown_ = false;
        engine::Time::SetTimeScale(pausedScale_);
    }
    // closing_ is never cleared, so repeated calls start a single close sequence.
    if (closing_) return;
    closing_ = true;
    StartCoroutine(CloseSequence());
}

engine::Routine HouseAdOverlay::CloseSequence() {
    // Real time: the scale given back may be 0 (a menu below had paused the game).
    co_await engine::WaitForSecondsRealtime(0.05f);
    if (auto* canvas = instcanvas.Get()) canvas->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace Quorvale::HouseAds
