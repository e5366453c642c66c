#pragma once

#include <cstdint>

#include "engine/core/RecordFields.h"

namespace Quorvale::Hub {

// The saved progress of one building, as XML text under the building's save id.
struct MenuSaveData {
    int Level = 0;                 // 0 = first level; shown as Level + 1
    int NextUpgradeLevel = -1;     // target of the upgrade under way; -1: none
    std::int64_t UpgradeTime = 0;  // trusted-clock UTC ticks when it started; 0: no timer

    SALTREIGN_RECORD("Quorvale.Hub.MenuSaveData", Level, NextUpgradeLevel, UpgradeTime)
};

}  // namespace Quorvale::Hub
