#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/liveops/houseads/HouseAdComponent.h"

// The house advert for the maker's own apps: when it starts it loads an advert of
// "/loadbannerown.php" and shows it as soon as the picture has arrived, pausing the game. An
// advert for an app already installed is passed over for the next number (spaced and capped as
// the house interstitial's attempts are); "packed" "zero" sends the install check and closes.
// A click reports itself, opens the link (when IsOpenableLink accepts it) and closes. One lives
// at a time: a second one made while the first lives removes itself at once.
class qv_owninterstitial : public Quorvale::HouseAds::HouseAdOverlay {
public:
    static engine::Ref<qv_owninterstitial> instance;

    void Awake() override;
    void Start() override;

    void clicked();
    engine::Routine loadbanner(int start);
    // Whether the app with that package id is on the device (the Android stand-in).
    bool isAppInstalled(const std::string& bundleID);

private:
    engine::Routine InstallCheck();
    engine::Routine Click();
    std::string Report(const char* kind) const;
};
