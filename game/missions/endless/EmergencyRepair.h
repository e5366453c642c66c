#pragma once

#include "engine/core/Behaviour.h"

// The "EmergencyRepair" menu: a rewarded video repairs the ship and replays the wave; closing
// the offer fails the run.
class EmergencyRepair : public engine::Behaviour {
public:
    static constexpr const char* kMenu = "EmergencyRepair";

    void WatchAd();
    void OnAdComplete();
    void Close();
};
