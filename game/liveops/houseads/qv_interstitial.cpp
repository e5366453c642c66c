#include "game/liveops/houseads/qv_interstitial.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitialingame.h"
#include "game/liveops/houseads/qv_owninterstitial.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/services/PlatformServices.h"

using engine::Log;

decltype(qv_interstitial::instance) qv_interstitial::instance;
SALTREIGN_RESET_STATIC(qv_interstitial::instance, qv_interstitial::ResetForTests());
decltype(qv_interstitial::UniqueIdentifier) qv_interstitial::UniqueIdentifier;
SALTREIGN_RESET_STATIC(qv_interstitial::UniqueIdentifier, qv_interstitial::ResetForTests());
decltype(qv_interstitial::OnUniqueIdentifierSet) qv_interstitial::OnUniqueIdentifierSet;
SALTREIGN_RESET_STATIC(qv_interstitial::OnUniqueIdentifierSet, qv_interstitial::ResetForTests());
decltype(qv_interstitial::GBundleId) qv_interstitial::GBundleId;
SALTREIGN_RESET_STATIC(qv_interstitial::GBundleId, qv_interstitial::ResetForTests());
decltype(qv_interstitial::houseadslink) qv_interstitial::houseadslink;
SALTREIGN_RESET_STATIC(qv_interstitial::houseadslink, qv_interstitial::ResetForTests());
decltype(qv_interstitial::houseadslinkbanner) qv_interstitial::houseadslinkbanner;
SALTREIGN_RESET_STATIC(qv_interstitial::houseadslinkbanner, qv_interstitial::ResetForTests());
decltype(qv_interstitial::showadcompany) qv_interstitial::showadcompany = 1;
SALTREIGN_RESET_STATIC(qv_interstitial::showadcompany, qv_interstitial::ResetForTests());
decltype(qv_interstitial::IsUsingHezap) qv_interstitial::IsUsingHezap = false;
SALTREIGN_RESET_STATIC(qv_interstitial::IsUsingHezap, qv_interstitial::ResetForTests());
decltype(qv_interstitial::addcomarray) qv_interstitial::addcomarray;
SALTREIGN_RESET_STATIC(qv_interstitial::addcomarray, qv_interstitial::ResetForTests());
decltype(qv_interstitial::adcounter) qv_interstitial::adcounter = 0;
SALTREIGN_RESET_STATIC(qv_interstitial::adcounter, qv_interstitial::ResetForTests());
decltype(qv_interstitial::admobAdsid) qv_interstitial::admobAdsid;
SALTREIGN_RESET_STATIC(qv_interstitial::admobAdsid, qv_interstitial::ResetForTests());
decltype(qv_interstitial::plumeAdsid) qv_interstitial::plumeAdsid;
SALTREIGN_RESET_STATIC(qv_interstitial::plumeAdsid, qv_interstitial::ResetForTests());
decltype(qv_interstitial::FBAdsid) qv_interstitial::FBAdsid;
SALTREIGN_RESET_STATIC(qv_interstitial::FBAdsid, qv_interstitial::ResetForTests());
decltype(qv_interstitial::admobBannersid) qv_interstitial::admobBannersid;
SALTREIGN_RESET_STATIC(qv_interstitial::admobBannersid, qv_interstitial::ResetForTests());
decltype(qv_interstitial::GAndroidPushNotId) qv_interstitial::GAndroidPushNotId;
SALTREIGN_RESET_STATIC(qv_interstitial::GAndroidPushNotId, qv_interstitial::ResetForTests());
decltype(qv_interstitial::identifierAnswered_) qv_interstitial::identifierAnswered_ = false;
const bool qv_interstitial::staticResets_ = [] {
    engine::StaticState::Add(&identifierAnswered_, sizeof(identifierAnswered_),
                             [] { qv_interstitial::ResetForTests(); });
    engine::StaticState::Add(&identifierTimeout_, sizeof(identifierTimeout_),
                             [] { qv_interstitial::ResetForTests(); });
    engine::StaticState::Add(&platform_, sizeof(platform_),
                             [] { qv_interstitial::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();
decltype(qv_interstitial::identifierTimeout_) qv_interstitial::identifierTimeout_ = 0;
decltype(qv_interstitial::platform_) qv_interstitial::platform_;

namespace Quorvale::HouseAds {

namespace {

std::optional<std::string> Lookup(const std::vector<std::pair<std::string, std::string>>& list,
                                  const std::string& name) {
    for (const auto& [key, value] : list)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BannerReply::Text(const std::string& name) const {
    return Lookup(texts, name);
}

std::optional<std::string> BannerReply::Inner(const std::string& name) const {
    return Lookup(inner, name);
}

ParsedReply ParseReply(const std::string& body) {
    ParsedReply parsed;
    pugi::xml_document doc;
    if (!doc.load_buffer(body.data(), body.size())) return parsed;
    parsed.isXml = doc.document_element() != nullptr;
    if (!parsed.isXml) return parsed;
    pugi::xml_node banner = doc.child("banner");
    if (!banner) return parsed;
    BannerReply reply;
    for (pugi::xml_node child : banner.children()) {
        if (child.type() != pugi::node_element) continue;
        reply.texts.emplace_back(child.name(), child.text().get());
        std::ostringstream markup;
        for (pugi::xml_node inner : child.children()) inner.print(markup, "", pugi::format_raw);
        reply.inner.emplace_back(child.name(), markup.str());
    }
    parsed.banner = std::move(reply);
    return parsed;
}

}  // namespace Quorvale::HouseAds

namespace {

using Quorvale::HouseAds::BannerReply;

const engine::Settings& Settings() {
    return engine::Settings::Shared();
}

using Quorvale::HouseAds::ParseDecimal;
using Quorvale::HouseAds::Split;

}  // namespace

void qv_interstitial::SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform) {
    platform_ = std::move(platform);
}

void qv_interstitial::ResetForTests() {
    engine::DelayedCalls::Kill(identifierTimeout_);
    instance = {};
    UniqueIdentifier.clear();
    OnUniqueIdentifierSet.Clear();
    GBundleId.clear();
    houseadslink.clear();
    houseadslinkbanner.clear();
    showadcompany = 1;
    IsUsingHezap = false;
    addcomarray.clear();
    adcounter = 0;
    admobAdsid.clear();
    plumeAdsid.clear();
    FBAdsid.clear();
    admobBannersid.clear();
    GAndroidPushNotId.clear();
    identifierAnswered_ = false;
    identifierTimeout_ = 0;
    platform_.reset();
    // The other house adverts read these statics: they are forgotten with them.
    qv_interstitialingame::ResetForTests();
    qv_owninterstitial::instance = {};
    Quorvale::HouseAds::HouseAdComponent::SetPlatform(nullptr);
}

std::int64_t qv_interstitial::NowUnixSeconds() {
    return Quorvale::HouseAds::NowUnixSeconds();
}

void qv_interstitial::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<qv_interstitial>(this);
    if (!platform_) platform_ = platform::PlatformServices::Shared().android;

    identifierAnswered_ = false;
    platform_->RequestAdvertisingIdentifierAsync(
        [](const platform::android::AdvertisingIdAnswer& a) {
            IdentifierAnswered(a.advertisingId, a.trackingEnabled, a.error);
        });
    // Start-up waits for the identifier: without an answer in time it goes on without one.
    const auto timeoutMs = Settings().GetInt("houseads.advertising_id_timeout_ms", 5000);
    engine::DelayedCalls::Kill(identifierTimeout_);
    identifierTimeout_ =
        engine::DelayedCalls::CallAfterRealtime(static_cast<float>(timeoutMs) / 1000.0f, [] {
            if (identifierAnswered_) return;
            Log::Warning("advertisingId request timed out; going on without an identifier");
            OnUniqueIdentifierSet.Invoke();
        });

    GAndroidPushNotId = AndroidPushNotId;
    admobAdsid = AdmobId;
    admobBannersid = AdmobBannerID;
    FBAdsid = FBAdCode;
    GBundleId = BundleId;
    houseadslink = Settings().GetString("houseads.base_url");
    houseadslinkbanner = Settings().GetString("houseads.banner_base_url");
}

void qv_interstitial::IdentifierAnswered(const std::string& id, bool tracking,
                                         const std::string& error) {
    identifierAnswered_ = true;
    engine::DelayedCalls::Kill(identifierTimeout_);
    // The identifier itself is personal data: the log says only whether there is one.
    Log::Info(std::string("advertisingId ") + (id.empty() ? "" : "<redacted>") + " " +
              (tracking ? "True" : "False") + " " + error);
    UniqueIdentifier = tracking ? id : std::string();
    OnUniqueIdentifierSet.Invoke();
}

void qv_interstitial::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    Quorvale::HouseAds::SizeOverlay(instcanvas.Get(), instImage.Get(), LandscapeLeft);
    if (auto* canvas = instcanvas.Get()) {
        canvas->SetActive(false);
    }
    LoadInterstitial();
}

bool qv_interstitial::IsShowing() const {
    const engine::GameObject* canvas = instcanvas.Get();
    return canvas && canvas->activeSelf();
}

void qv_interstitial::Update() {
    // The back key belongs to the screen below unless the advert is up.
    if (IsShowing() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) closenow();
}

std::string qv_interstitial::Request(const std::string& page,
                                     std::vector<std::pair<std::string, std::string>> query) const {
    return Quorvale::HouseAds::BuildRequest(houseadslink, page, query);
}

void qv_interstitial::LoadInterstitial() {
    const std::int64_t now = NowUnixSeconds();
    if (engine::PlayerPrefs::GetInt("qvinstsecondtime", 0) == 1 &&
        engine::PlayerPrefs::GetInt("qvinstshowtimeout", 0) < now) {
        StartCoroutine(loadbanner(0));
    } else {
        engine::PlayerPrefs::SetInt("qvinstsecondtime", 1);
        StartCoroutine(InstallCheck());
    }
}

engine::Routine qv_interstitial::Get(std::string url, std::optional<std::string>* body) {
    co_await Quorvale::HouseAds::FetchReply(std::move(url), body);
}

void qv_interstitial::ReadAdValues(const BannerReply& reply, bool* ok) {
    *ok = false;
    auto company = reply.Inner("showadcompany");
    if (!company) return;
    addcomarray = Split(*company, ',');
    showadcompany = ParseAdCompany(addcomarray.front());
    auto admob = reply.Inner("adadmobid");
    if (!admob) return;
    admobAdsid = *admob;
    auto plume = reply.Inner("adplumeid");
    if (!plume) return;
    plumeAdsid = *plume;
    auto fb = reply.Inner("adfbid");
    if (!fb) return;
    FBAdsid = *fb;
    if (!ParseDecimal(reply.Inner("adcounter"), adcounter)) return;
    *ok = true;
}

engine::Routine qv_interstitial::InstallCheck() {
    std::optional<std::string> body;
    const std::string url = Request("/loadbanner.php", {{"installcheck", "1"},
                                                        {"spotid", spotid},
                                                        {"adid", adid},
                                                        {"bid", BundleId},
                                                        {"deviceid", UniqueIdentifier}});
    co_await Get(url, &body);
    if (!body) co_return;
    auto parsed = Quorvale::HouseAds::ParseReply(*body);
    if (!parsed.banner) {
        Log::Warning("House ads: the install-check reply holds no banner");
        co_return;
    }
    const BannerReply& reply = *parsed.banner;
    if (!ParseDecimal(reply.Inner("adcounter"), adcounter)) co_return;
    auto admob = reply.Inner("adadmobid");
    if (!admob) co_return;
    admobAdsid = *admob;
    auto plume = reply.Inner("adplumeid");
    if (!plume) co_return;
    plumeAdsid = *plume;
    auto fb = reply.Inner("adfbid");
    if (!fb) co_return;
    FBAdsid = *fb;
    auto company = reply.Inner("showadcompany");
    if (!company) co_return;
    addcomarray = Split(*company, ',');
    showadcompany = ParseAdCompany(addcomarray.front());
    closenow();
}

engine::Routine qv_interstitial::loadbanner(int start) {
    const int maxAttempts = Quorvale::HouseAds::MaxLoadAttempts();
    int attempt = start;
    while (true) {
        std::optional<std::string> body;
        const std::string url = Request(
            "/loadbanner.php",
            {{"load", std::to_string(attempt)}, {"bid", BundleId}, {"deviceid", UniqueIdentifier}});
        co_await Get(url, &body);
        if (!body) co_return;
        auto parsed = Quorvale::HouseAds::ParseReply(*body);
        if (!parsed.isXml) {
            Log::Warning("House ads: the load reply is not XML");
            co_return;
        }
        if (parsed.banner) {
            const BannerReply reply = *parsed.banner;
            bool ok = false;
            ReadAdValues(reply, &ok);
            if (!ok) {
                Log::Warning("House ads: the load reply lacks an advertising value");
                co_return;
            }
            if (reply.Text("packed") == std::optional<std::string>("zero")) {
                Log::Info("Device id is zero!");
                StartCoroutine(InstallCheck());
                OnFail.Invoke();
                co_return;
            }
            auto image = reply.Text("image");
            auto slot = reply.Text("spotid");
            auto advert = reply.Text("adid");
            auto link = reply.Text("link");
            if (!image || !slot || !advert || !link) {
                Log::Warning("House ads: the load reply lacks an advert element");
                co_return;
            }
            std::optional<std::string> picture;
            co_await Get(*image, &picture);
            auto sprite = Quorvale::HouseAds::AdvertSprite(&bannerimg);
            if (auto* target = instImage.Get()) target->SetSprite(sprite);

            int minutes = 0;
            if (!ParseDecimal(reply.Text("showtimeout"), minutes)) {
                Log::Warning("House ads: \"showtimeout\" is not a whole number");
                co_return;
            }
            spotid = *slot;
            adid = *advert;
            blink = *link;
            engine::PlayerPrefs::SetInt("qvinstshowtimeout",
                                        static_cast<int>(NowUnixSeconds() + 60LL * minutes));
            canShow = true;
            OnFail.Invoke();
            co_return;
        }
        // No advert for this number: try the next, each time a little later, up to the cap.
        if (attempt + 1 - start >= maxAttempts) {
            Log::Warning("House ads: no advert after " + std::to_string(maxAttempts) +
                         " attempts; giving up for this run");
            OnFail.Invoke();
            co_return;
        }
        co_await engine::WaitForSeconds(Quorvale::HouseAds::RetryDelay(attempt - start, 0.2f));
        ++attempt;
    }
}

void qv_interstitial::ShowInterstitial() {
    if (!canShow) {
        OnClose.Invoke();
        return;
    }
    if (auto* canvas = instcanvas.Get()) canvas->SetActive(true);
    StartCoroutine(Report(Request("/loadbanner.php", {{"impressieok", "1"},
                                                      {"spotid", spotid},
                                                      {"adid", adid},
                                                      {"bid", BundleId},
                                                      {"deviceid", UniqueIdentifier}})));
}

engine::Routine qv_interstitial::Report(std::string url) {
    std::optional<std::string> body;
    co_await Get(std::move(url), &body);
}

void qv_interstitial::closenow() {
    // Closing an advert that never showed leaves the time scale to whoever set it.
    if (IsShowing()) engine::Time::SetTimeScale(1.0f);
    if (closing_) return;
    closing_ = true;
    StartCoroutine(CloseSequence());
}

engine::Routine qv_interstitial::CloseSequence() {
    if (auto* canvas = instcanvas.Get()) canvas->SetActive(false);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    OnClose.Invoke();
    engine::Object::Destroy(gameObject());
}

void qv_interstitial::clicked() {
    engine::Log::Info("click");
    StartCoroutine(Click());
}

engine::Routine qv_interstitial::Click() {
    std::optional<std::string> body;
    const std::string url = Request("/loadbanner.php", {{"clicked", "1"},
                                                        {"spotid", spotid},
                                                        {"adid", adid},
                                                        {"bid", BundleId},
                                                        {"deviceid", UniqueIdentifier}});
    co_await Get(url, &body);
    Quorvale::HouseAds::OpenLink(*platform_, blink);
    closenow();
}

int qv_interstitial::ParseAdCompany(const std::string& value) {
    if (value == Heyzap) IsUsingHezap = true;
    int result = 0;
    const char* end = value.data() + value.size();
    auto r = std::from_chars(value.data(), end, result);
    return (!value.empty() && r.ec == std::errc() && r.ptr == end) ? result : 0;
}
