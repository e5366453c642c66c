#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/liveops/config/RemoteConfigObject.h"

namespace MissionMap {
class EnemyShipData;
}

// The steps the second start-up stage and the title screen share.
class StartFlow {
public:
    // "StartUpCounter": a first start of a profile at level 5 or more stores 3, otherwise the
    // counter goes up by 1.
    static void CountStart();
    // Records that a save exists, restarts the loading screen's advert cool-down, fixes the
    // advert flag and checks the story quest. Answers the first story battle's encounter (made
    // `PlayerData`'s current enemy and marked as the story enemy) when the current story quest
    // is the first one, else none.
    static std::shared_ptr<MissionMap::EnemyShipData> PrepareFirstPlace();
    // Whether a cloud load has completed this run (signed out too, where it holds no record).
    static bool CloudLoadCompleted();
};

// The house-advert gate of a start flow: shows the loading screen, waits two frames and asks
// the switch "houseads"; on, the house interstitial is shown and the flow goes on when it
// closes (at once when there is no house-advert component); otherwise the flow goes on at once.
// The flow goes on once, also when the switch answers on after it went on.
class HouseAdGate {
public:
    explicit HouseAdGate(engine::Behaviour* owner);
    ~HouseAdGate();
    HouseAdGate(const HouseAdGate&) = delete;
    HouseAdGate& operator=(const HouseAdGate&) = delete;

    // What going on does (set by the owner).
    std::function<void()> OnGoOn;
    // The routine to start on the owner.
    engine::Routine Run();
    // Through the house interstitial when the component exists, else at once.
    void LoadGame();
    // Goes on (once).
    void GoOn();
    bool WentOn() const { return wentOn_; }

    Quorvale::RemoteConfig::RemoteConfigObject HouseAdsSettings;

private:
    void Unsubscribe();
    engine::Behaviour* owner_;
    bool wentOn_ = false;
    bool subscribed_ = false;
};
