#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/Image.h"

namespace platform::android {
class IAndroidPlatform;
}

namespace Quorvale::HouseAds {

struct BannerReply;

// The members and steps the self-driven house adverts share (the in-game and own
// interstitials, the banner and the more-games slot): the loaded advert's picture, slot, id and
// link, the picture download into `instImage`, fire-and-forget reports and the click's link.
// Requests carry `qv_interstitial::GBundleId` and `UniqueIdentifier`.
class HouseAdComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> instImage;
    std::shared_ptr<engine::Texture2D> bannerimg;
    std::string spotid;
    std::string adid;
    std::string blink;

    // The phone these components ask and open links with; the game's own unless set (tests).
    static void SetPlatform(std::shared_ptr<platform::android::IAndroidPlatform> platform);
    static platform::android::IAndroidPlatform& Platform();

protected:
    // `base` + `page` with load=N, bid and deviceid.
    static std::string LoadRequest(const std::string& base, const std::string& page, int number);
    // Downloads the picture of `reply` ("image") and puts it into `instImage`; `*shown` false
    // (and nothing changed) when the reply lacks "image", "spotid", "adid" or "link", or the
    // download is not a picture.
    engine::Routine LoadPicture(const BannerReply& reply, bool* shown);
    // Stores the reply's "spotid", "adid" and "link"; false when one is missing.
    bool StoreAdvert(const BannerReply& reply);
    // Sends a report request; its answer is not read.
    void SendReport(std::string url);
    // Fetches and parses a load reply; `*reply` empty when the request failed or the reply holds
    // no `banner` element (logged).
    static engine::Routine FetchBanner(std::string url, std::optional<BannerReply>* reply);

private:
    engine::Routine Report(std::string url);
    static std::shared_ptr<platform::android::IAndroidPlatform> platform_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

// A full-screen house advert over `instcanvas` that shows itself once its picture has arrived
// and pauses the game while it shows: the time scale goes to 0 and, on closing, back to what it
// was before (a menu that had paused the game stays paused).
class HouseAdOverlay : public HouseAdComponent {
public:
    engine::Ref<engine::GameObject> instcanvas;
    bool LandscapeLeft = false;  // the screen's orientation at start

    // Hides the overlay and ends the advert (restores the time scale when it was shown).
    void closenow();
    bool IsShowing() const { return shown_; }

protected:
    // Survives scene loads, sizes the advert for the orientation, hides the overlay.
    void PrepareOverlay();
    // Shows the overlay and pauses the game.
    void ShowOverlay();

private:
    engine::Routine CloseSequence();
    bool shown_ = false;
    bool closing_ = false;
    float pausedScale_ = 1.0f;
};

// Sizes a house advert's picture and its overlay's reference resolution for the orientation:
// 983.04 x 737.28 in 1024 x 768 for landscape-left, 737.28 x 983.04 in 768 x 1024 otherwise.
void SizeOverlay(engine::GameObject* canvas, engine::Image* image, bool landscapeLeft);

}  // namespace Quorvale::HouseAds
