#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/liveops/houseads/HouseAdComponent.h"

// The in-game house advert: when it starts it loads an advert of "/loadbanneringame.php" and,
// once the picture has arrived, shows it at once and pauses the game. A click reports itself and
// closes the advert; nothing is opened (a link "IAP:<product>" is only logged).
//
// A new advert is loaded only once the time-out "qvinstshowtimeoutpromo" (whole seconds since
// 1970, now + 60 x the reply's "showtimeout") has passed; a start inside it writes 1 to
// "qvinstsecondtimepromo" and loads nothing. One lives at a time: a second one made while the
// first lives removes itself at once. A reply without an advert, a failed request or a picture
// that is not one ends the attempt with nothing shown.
class qv_interstitialingame : public Quorvale::HouseAds::HouseAdOverlay {
public:
    static engine::Ref<qv_interstitialingame> instance;
    static std::string houseadslink;
    static std::string houseadslinkbanner;

    std::string BundleId;

    void Awake() override;
    void Start() override;

    void clicked();
    engine::Routine loadbanner(int start);

    // Forgets the statics (tests).
    static void ResetForTests();

private:
    engine::Routine Click();
    std::string Report(const char* kind) const;
};
