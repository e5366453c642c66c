#include "game/liveops/houseads/qv_banner.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/houseads/qv_moregames.h"
#include "platform/android/IAndroidPlatform.h"

bool qv_banner::IsInstalled(const std::string& bundleID) {
    return Platform().IsAppInstalled(bundleID);
}

bool qv_banner::Loaded(const Quorvale::HouseAds::BannerReply&) {
    if (auto* image = instImage.Get()) image->SetEnabled(true);
    if (auto* frame = Frame.Get()) frame->SetEnabled(true);
    return true;
}

void qv_banner::Clicked() {
    if (!AnalyticsEvent.empty())
        Quorvale::Analytics::AnalyticsManager::CreateEvent("House Ad", AnalyticsEvent);
}

bool qv_moregames::Loaded(const Quorvale::HouseAds::BannerReply& reply) {
    int minutes = 0;
    if (!Quorvale::HouseAds::ParseDecimal(reply.Text("showtimeout"), minutes)) {
        engine::Log::Warning("House ads: \"showtimeout\" is not a whole number");
        return false;
    }
    engine::PlayerPrefs::SetInt(
        "qvinstshowtimeout",
        static_cast<int>(Quorvale::HouseAds::NowUnixSeconds() + 60LL * minutes));
    // The slot shows nothing until its picture is in place.
    if (auto* image = instImage.Get()) image->SetEnabled(true);
    return true;
}

void qv_moregames::Clicked() {
    engine::Log::Info("click " + blink);
}
