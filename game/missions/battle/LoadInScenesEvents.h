#pragma once

#include "engine/bt/SharedInt.h"
#include "game/foundation/events/HandlerTypes.h"

// Five mission-flow notifications that scene buttons may raise; nothing in the game listens
// to them.
class LoadInScenesEvents {
public:
    static GenericDelegate<int> SetCampaign;
    static GenericDelegate<int> SetMission;
    static GenericDelegate<engine::bt::SharedInt> SetDifficulty;
    static Event loadNextMission;
    static Event restartMission;

    static void Campain(int value) { SetCampaign.Invoke(value); }
    static void Mission(int value) { SetMission.Invoke(value); }
    // Hands the value on as a behaviour-tree shared integer.
    static void Difficulty(int value) { SetDifficulty.Invoke(engine::bt::SharedInt(value)); }
    static void NextMission() { loadNextMission.Invoke(); }
    static void RestartLevel() { restartMission.Invoke(); }
};
