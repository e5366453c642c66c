/*
 * Makes one attempt at an in-game house advert per start, from the time-out check to the
 * impression and click reports. Awake settles which object is the instance and reads the server
 * bases; Start, on that object alone, checks the stored time-out and launches loadbanner. That
 * routine goes through fetch, reply checks, picture and StoreAdvert in turn and ends at the first
 * that fails, so only a shown advert moves the time-out. A click runs in its own routine, which
 * reports before it closes the overlay.
 */
#include "game/liveops/houseads/qv_interstitialingame.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"

decltype(qv_interstitialingame::instance) qv_interstitialingame::instance;
SALTREIGN_RESET_STATIC(qv_interstitialingame::instance, qv_interstitialingame::ResetForTests());
decltype(qv_interstitialingame::houseadslink) qv_interstitialingame::houseadslink;
SALTREIGN_RESET_STATIC(qv_interstitialingame::houseadslink, qv_interstitialingame::ResetForTests());
decltype(qv_interstitialingame::houseadslinkbanner) qv_interstitialingame::houseadslinkbanner;
SALTREIGN_RESET_STATIC(qv_interstitialingame::houseadslinkbanner,
                       qv_interstitialingame::ResetForTests());

using Quorvale::HouseAds::BannerReply;

namespace {
constexpr const char* kPage = "/loadbanneringame.php";
}

void qv_interstitialingame::ResetForTests() {
    instance = {};
    houseadslink.clear();
    houseadslinkbanner.clear();
}

void qv_interstitialingame::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<qv_interstitialingame>(this);
    houseadslink = engine::Settings::Shared().GetString("houseads.base_url");
    houseadslinkbanner = engine::Settings::Shared().GetString("houseads.banner_base_url");
    BundleId = qv_interstitial::GBundleId;
}

void qv_interstitialingame::Start() {
    // A duplicate that Awake handed to Destroy stops here too, so it neither prepares an overlay
    // nor touches the stored time-out.
    if (instance.Get() != this) return;
    PrepareOverlay();
    const std::int64_t now = Quorvale::HouseAds::NowUnixSeconds();
    // Only the time-out decides: the flag below records a start inside it, but does not open
    // the way to an advert on every later start.
    if (engine::PlayerPrefs::GetInt("qvinstshowtimeoutpromo", 0) < now) {
        StartCoroutine(loadbanner(0));
    } else {
        engine::PlayerPrefs::SetInt("qvinstsecondtimepromo", 1);
    }
}

std::string qv_interstitialingame::Report(const char* kind) const {
    return Quorvale::HouseAds::BuildRequest(houseadslink, kPage,
                                            {{kind, "1"},
                                             {"spotid", spotid},
                                             {"adid", adid},
                                             {"bid", qv_interstitial::GBundleId},
                                             {"deviceid", qv_interstitial::UniqueIdentifier}});
}

engine::Routine qv_interstitialingame::loadbanner(int start) {
    engine::Log::Info(std::string("House ads: loading in-game advert ") + kPage + " number " +
                      std::to_string(start));
    std::optional<BannerReply> reply;
    co_await FetchBanner(LoadRequest(houseadslink, kPage, start), &reply);
    if (!reply) co_return;
    auto packed = reply->Text("packed");
    if (!packed || *packed == "zero") co_return;
    int minutes = 0;
    // Parsed before the picture is fetched: without a usable number there would be no time-out to
    // store, so the advert is dropped unshown.
    if (!Quorvale::HouseAds::ParseDecimal(reply->Text("showtimeout"), minutes)) {
        engine::Log::Warning("House ads: \"showtimeout\" is not a whole number");
        co_return;
    }
    bool shown = false;
    co_await LoadPicture(*reply, &shown);
    if (!shown || !StoreAdvert(*reply)) co_return;
    ShowOverlay();
    // Written only once the overlay is up, so a failed attempt leaves the next start free to try
    // again. A "showtimeout" of 30 stores now + 1800 seconds, and Start loads again only when the
    // clock is past that second, not on it.
    engine::PlayerPrefs::SetInt(
        "qvinstshowtimeoutpromo",
        static_cast<int>(Quorvale::HouseAds::NowUnixSeconds() + 60LL * minutes));
    SendReport(Report("impressieok"));
}

void qv_interstitialingame::clicked() {
    engine::Log::Info("click");
    StartCoroutine(Click());
}

engine::Routine qv_interstitialingame::Click() {
    std::optional<std::string> body;
    // The answer is not looked at; waiting for it only keeps the overlay open until the report has
    // finished.
    co_await Quorvale::HouseAds::FetchReply(Report("clicked"), &body);
    engine::Log::Info("click command " + blink);
    // The link is a command here: "IAP:gems" splits into "IAP" and "gems". A bare "IAP" has no
    // second part, hence the size check below.
    const auto parts = Quorvale::HouseAds::Split(blink, ':');
    if (parts.front() == "IAP")
        engine::Log::Info("show inapp -> " + (parts.size() > 1 ? parts[1] : std::string()));
    closenow();
}
