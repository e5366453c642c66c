#pragma once

#include <string>

#include "game/liveops/houseads/HouseAdSlot.h"

// The more-games slot of a menu: an advert of the house interstitial's endpoint
// ("/loadbanner.php") shown in place. Loading one pushes back the house interstitial's
// time-out: "qvinstshowtimeout" becomes now + 60 x the reply's "showtimeout".
class qv_moregames : public Quorvale::HouseAds::HouseAdSlot {
public:
    static bool isAppInstalled(const std::string& bundleID) { return false; }

protected:
    const char* Page() const override { return "/loadbanner.php"; }
    bool Loaded(const Quorvale::HouseAds::BannerReply& reply) override;
    void Clicked() override;
};
