#pragma once

#include <functional>
#include <memory>
#include <string>

// What the scene loader needs of the subsystems built on top of it: the profile and the save
// store, the scene-to-scene state, the loading screen, the advert handler, the remote switch
// for adverts and the quest registry. The game's start-up sets them; a piece left empty does
// nothing or gives the neutral answer noted.
struct LoadInScenesServices {
    // The player is free of adverts (false).
    std::function<bool()> NoAds;
    // The loading screen: show, hide at once, finish through the timed fake-load step with the
    // advert forced, and restart its advert cool-down.
    std::function<void()> ShowLoadingScreen;
    std::function<void()> HideLoadingScreen;
    std::function<void()> FinishLoadingWithAdvert;
    std::function<void()> RestartAdCooldown;
    // An advert handler exists (false); show the top banner; hide the banner.
    std::function<bool()> HasAdsHandler;
    std::function<void()> ShowTopBanner;
    std::function<void()> HideBanner;
    // The adverts remote switch: asked the first time, later its known state (false).
    std::function<bool()> AdsEnabled;
    // The save store: read a whole number (the default when unset), write one, save.
    std::function<int(const std::string& key, int defaultValue)> GetSaveInt;
    std::function<void(const std::string& key, int value)> SetSaveInt;
    std::function<void()> SaveStore;

    static LoadInScenesServices& Current();
    static void Set(LoadInScenesServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
