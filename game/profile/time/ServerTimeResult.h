#pragma once

#include "engine/core/DateTime.h"

namespace Quorvale::TimeTools {

// One network-time check: the network time known, the device time then, and the verdicts.
struct ServerTimeResult {
    engine::DateTime ServerTime;
    engine::DateTime UTCTime;
    bool ServerTimeSuccesState = false;
    bool TamperedWithTime = false;

    ServerTimeResult() = default;
    ServerTimeResult(engine::DateTime serverTime, bool serverTimeSuccesState,
                     engine::DateTime utcTime, bool tamperedWith)
        : ServerTime(serverTime),
          UTCTime(utcTime),
          ServerTimeSuccesState(serverTimeSuccesState),
          TamperedWithTime(tamperedWith) {}
};

}  // namespace Quorvale::TimeTools
