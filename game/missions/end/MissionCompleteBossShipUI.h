#pragma once

#include "game/missions/end/MissionCompleteLegendaryShipUI.h"

// The end screen of a battle against a boss ship (the menu "MissionCompleteBoss"): the
// legendary screen whose claim also hides the video offer, takes only a boss record and marks
// the ship defeated in the saved boss list.
class MissionCompleteBossShipUI : public MissionCompleteLegendaryShipUI {
public:
    void OnClaimClick() override;
};
