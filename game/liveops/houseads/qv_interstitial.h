#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/Image.h"

namespace platform::android {
class IAndroidPlatform;
}

namespace Quorvale::HouseAds {

// One parsed house-ads server reply: the child elements of its first `banner` element.
struct BannerReply {
    // The element's text; none when the element is missing.
    std::optional<std::string> Text(const std::string& name) const;
    // The element's inner markup; none when missing.
    std::optional<std::string> Inner(const std::string& name) const;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, std::string>> inner;
};

// What a reply body is: not XML at all, XML without a `banner` element, or a banner.
struct ParsedReply {
    bool isXml = false;
    std::optional<BannerReply> banner;
};
ParsedReply ParseReply(const std::string& body);

}  // namespace Quorvale::HouseAds

// The game's own full-screen house advert, shown at most once per run at the start-up gate,
// and the holder of the app-wide advertising identifier, bundle id and house-ads server bases.
// It lives until its advert closes, but takes the back key only while the advert shows.
//
// Every value put into a server address is percent-encoded; requests go only to an https base
// (or a plain one to this machine); a click opens only an https address or a store page. Load
// attempts for a server that answers without an advert are capped ("houseads.max_load_attempts")
// and spaced further apart each time. With tracking off the identifier stays empty, and it is
// never written to the log. When the platform does not answer the identifier request within
// "houseads.advertising_id_timeout_ms", `OnUniqueIdentifierSet` is raised with the identifier
// still empty so that start-up goes on.
class qv_interstitial : public engine::Behaviour {
public:
    static engine::Ref<qv_interstitial> instance;
    static std::string UniqueIdentifier;
    static engine::Event<> OnUniqueIdentifierSet;
    static std::string GBundleId;
    static std::string houseadslink;
    static std::string houseadslinkbanner;
    static int showadcompany;
    static bool IsUsingHezap;
    static std::vector<std::string> addcomarray;
    static int adcounter;
    static std::string admobAdsid, plumeAdsid, FBAdsid;
    static std::string admobBannersid, GAndroidPushNotId;
    static constexpr const char* Heyzap = "heyzap";

    std::string BundleId;
    std::string AdmobId, AdmobBannerID, FBAdCode, AndroidPushNotId;
    engine::Ref<engine::GameObject> instcanvas;
    engine::Ref<engine::Image> instImage;
    bool LandscapeLeft = false;  // the screen's orientation at start
    std::shared_ptr<engine::Texture2D> bannerimg;
    std::string spotid;
    std::string adid;
    std::string blink;
    bool canShow = false;
    engine::Event<> OnClose;
    engine::Event<> OnFail;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowInterstitial();
    // Whether the advert's overlay is up (between ShowInterstitial and the close).
    bool IsShowing() const;
    // Hides the overlay and ends the advert; closing a shown overlay sets the time scale to 1.
    void closenow();
    void clicked();
    void LoadInterstitial();
    engine::Routine loadbanner(int start);
    static int ParseAdCompany(const std::string& value);
    static bool IsInstalled(const std::string& bundleID) { return false; }

    // The platform the identifier comes from; the game's own unless set (tests).
    static void SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform);
    // Forgets the statics and the instance, and those of the other house adverts (tests).
    static void ResetForTests();

    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t NowUnixSeconds();

private:
    static void IdentifierAnswered(const std::string& id, bool tracking, const std::string& error);
    engine::Routine InstallCheck();
    engine::Routine CloseSequence();
    engine::Routine Report(std::string url);
    engine::Routine Click();
    // Sends a GET and waits for it; the body when a 200 answer arrived, none otherwise.
    engine::Routine Get(std::string url, std::optional<std::string>* body);
    void ReadAdValues(const Quorvale::HouseAds::BannerReply& reply, bool* ok);
    std::string Request(const std::string& page,
                        std::vector<std::pair<std::string, std::string>> query) const;

    bool closing_ = false;
    static bool identifierAnswered_;
    static std::uint64_t identifierTimeout_;
    static std::shared_ptr<platform::android::IAndroidPlatform> platform_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
