#pragma once

#include <cstdint>
#include <string>

#include "engine/core/RecordFields.h"

// One chest as the player holds it: its kind, the instant its unlock timer ends (trusted-clock
// ticks, -1 = no timer), whether unlocking began, whether it lives in a slot, its gold budget
// (-1 = the fixed recipe) and the id of its scheduled local notification (-1 = none).
struct TreasureInfoSaveData {
    std::string TreasureChestId = "Normal";
    std::int64_t RemainingTime = -1;  // ticks of 100 ns since 0001-01-01, UTC
    bool Unlocking = false;
    bool SlotOnly = true;
    int Value = -1;
    int PushNotificationId = -1;

    SALTREIGN_RECORD("TreasureInfoSaveData", TreasureChestId, RemainingTime, Unlocking, SlotOnly,
                     Value, PushNotificationId)
};
