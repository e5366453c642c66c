#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/liveops/houseads/HouseAdComponent.h"

namespace Quorvale::HouseAds {

// A house-ad slot inside a menu (the banner and the more-games slot): it loads its advert when
// it starts and shows the picture in place without pausing anything; a click reports itself,
// opens the link (when IsOpenableLink accepts it) and asks for advert number 1. A "zero" answer,
// a failed request or a picture that is not one leaves the slot as it was. Requests go to
// `qv_interstitial::houseadslinkbanner`.
class HouseAdSlot : public HouseAdComponent {
public:
    void Start() override;

    engine::Routine loadbanner(int start);
    void clicked();
    // Prints "click", then does what clicked() does.
    void OnClick();
    // Removes the slot 0.05 s of game time later.
    void closenow();

protected:
    virtual const char* Page() const = 0;
    // Whether the advert for that app is passed over for the next number.
    virtual bool SkipsApp(const std::string& packed) { return false; }
    // Called once the picture is in place and the advert stored; false ends the attempt before
    // its impression report.
    virtual bool Loaded(const BannerReply& reply) { return true; }
    virtual void Clicked() {}

private:
    engine::Routine Click();
    engine::Routine Close();
    std::string Report(const char* kind) const;
};

}  // namespace Quorvale::HouseAds
