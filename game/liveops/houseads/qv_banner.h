#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/liveops/houseads/HouseAdSlot.h"

// The house-ad banner of a menu ("/loadbannerrec.php"): it promotes an app the player does not
// have yet (an advert for an installed app is passed over for the next number, about a second
// later, capped), enables its picture and frame when the advert arrives, and after a click sends
// the analytics event "House Ad" / `AnalyticsEvent` when that is set.
class qv_banner : public Quorvale::HouseAds::HouseAdSlot {
public:
    engine::Ref<engine::Image> Frame;  // optional
    std::string AnalyticsEvent;

    // Whether the app with that package id is on the device (the Android stand-in).
    bool IsInstalled(const std::string& bundleID);

protected:
    const char* Page() const override { return "/loadbannerrec.php"; }
    bool SkipsApp(const std::string& packed) override { return IsInstalled(packed); }
    bool Loaded(const Quorvale::HouseAds::BannerReply& reply) override;
    void Clicked() override;
};
