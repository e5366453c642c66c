#pragma once

#include "engine/bt/SharedInt.h"
#include "game/foundation/core/StaticMember.h"
#include "game/foundation/events/HandlerTypes.h"

// Five mission-flow notifications that scene buttons may raise; nothing in the game listens
// to them.
class LoadInScenesEvents {
public:
    static inline GenericDelegate<int> SetCampaign;
    SALTREIGN_RESET_MEMBER_IN(Events, SetCampaign, SetCampaign.Clear());
    static inline GenericDelegate<int> SetMission;
    SALTREIGN_RESET_MEMBER_IN(Events, SetMission, SetMission.Clear());
    static inline GenericDelegate<engine::bt::SharedInt> SetDifficulty;
    SALTREIGN_RESET_MEMBER_IN(Events, SetDifficulty, SetDifficulty.Clear());
    static inline Event loadNextMission;
    SALTREIGN_RESET_MEMBER_IN(Events, loadNextMission, loadNextMission.Clear());
    static inline Event restartMission;
    SALTREIGN_RESET_MEMBER_IN(Events, restartMission, restartMission.Clear());

    static void Campain(int value) { SetCampaign.Invoke(value); }
    static void Mission(int value) { SetMission.Invoke(value); }
    // Hands the value on as a behaviour-tree shared integer.
    static void Difficulty(int value) { SetDifficulty.Invoke(engine::bt::SharedInt(value)); }
    static void NextMission() { loadNextMission.Invoke(); }
    static void RestartLevel() { restartMission.Invoke(); }
};
