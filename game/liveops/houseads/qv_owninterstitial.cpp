/*
 * Offers adverts for other apps one number at a time until one is not installed, then shows it and
 * reports the impression. Start launches loadbanner on the surviving instance only; the routine
 * either shows an advert, hands over to InstallCheck or ends quietly. Server base, bundle id and
 * device identifier are read from the statics of qv_interstitial whenever an address is built, so
 * they must be set before this object starts.
 */
#include "game/liveops/houseads/qv_owninterstitial.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "platform/android/IAndroidPlatform.h"

decltype(qv_owninterstitial::instance) qv_owninterstitial::instance;
SALTREIGN_RESET_STATIC(qv_owninterstitial::instance, qv_owninterstitial::instance = {});

using Quorvale::HouseAds::BannerReply;

namespace {
constexpr const char* kOwnPage = "/loadbannerown.php";
}

void qv_owninterstitial::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<qv_owninterstitial>(this);
}

void qv_owninterstitial::Start() {
    if (instance.Get() != this) return;
    PrepareOverlay();
    StartCoroutine(loadbanner(0));
}

bool qv_owninterstitial::isAppInstalled(const std::string& bundleID) {
    engine::Log::Info(" ********LaunchOtherApp " + bundleID);
    return Platform().IsAppInstalled(bundleID);
}

std::string qv_owninterstitial::Report(const char* kind) const {
    return Quorvale::HouseAds::BuildRequest(qv_interstitial::houseadslink, kOwnPage,
                                            {{kind, "1"},
                                             {"spotid", spotid},
                                             {"bid", qv_interstitial::GBundleId},
                                             {"deviceid", qv_interstitial::UniqueIdentifier}});
}

engine::Routine qv_owninterstitial::loadbanner(int start) {
    const int maxAttempts = Quorvale::HouseAds::MaxLoadAttempts();
    // Only an advert for an installed app leads to another round. A failed fetch, a missing
    // "packed" or a picture that does not load ends the routine without a retry.
    for (int number = start;; ++number) {
        std::optional<BannerReply> reply;
        co_await FetchBanner(LoadRequest(qv_interstitial::houseadslink, kOwnPage, number), &reply);
        if (!reply) co_return;
        auto packed = reply->Text("packed");
        if (!packed) co_return;
        if (*packed == "zero") {
            StartCoroutine(InstallCheck());
            co_return;
        }
        if (!isAppInstalled(*packed)) {
            bool shown = false;
            co_await LoadPicture(*reply, &shown);
            if (!shown || !StoreAdvert(*reply)) co_return;
            ShowOverlay();
            SendReport(Report("impressieok"));
            co_return;
        }
        // Counts the attempts made, this one included, whatever number the routine started from:
        // with start 0 and a cap of 3, numbers 0, 1 and 2 are asked for, and the third gives up
        // without a further wait.
        if (number + 1 - start >= maxAttempts) {
            engine::Log::Info(
                "House ads: every advert offered is for an installed app; giving up "
                "for this run");
            co_return;
        }
        co_await engine::WaitForSeconds(Quorvale::HouseAds::RetryDelay(number - start, 0.2f));
    }
}

engine::Routine qv_owninterstitial::InstallCheck() {
    std::optional<std::string> body;
    // The overlay is closed after the request ends, whatever the answer was.
    co_await Quorvale::HouseAds::FetchReply(Report("installcheck"), &body);
    closenow();
}

void qv_owninterstitial::clicked() {
    engine::Log::Info("click");
    StartCoroutine(Click());
}

engine::Routine qv_owninterstitial::Click() {
    std::optional<std::string> body;
    // The click report is finished before the link is opened, and the overlay goes last.
    co_await Quorvale::HouseAds::FetchReply(Report("clicked"), &body);
    Quorvale::HouseAds::OpenLink(Platform(), blink);
    closenow();
}
