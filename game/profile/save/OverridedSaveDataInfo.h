#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/serial/RecordValues.h"

namespace Quorvale::Cloud {

// A register of when saved games were taken over: saved-game name to the local date and time
// of its takeover.
struct OverridedSaveDataInfo {
    engine::serial::Dictionary<std::string, engine::DateTime> overridedSaveData;
    SALTREIGN_RECORD("Quorvale.Cloud.OverridedSaveDataInfo", overridedSaveData)

    // Stores the current local date and time for `name` (adding or replacing).
    void AddOverridedSaveData(const std::string& name);
    // True, with `dateTime` set to the stored time, when `name` has a stored time and the
    // stored time minus now, in minutes, is greater than `WaitTime`; otherwise false with the
    // zero date.
    bool CanOverrideSaveData(const std::string& name, engine::DateTime& dateTime,
                             double WaitTime) const;
    // Drops the entries for which `WaitTime` is less than the stored time minus now, in
    // minutes.
    void Clean(double WaitTime);
};

}  // namespace Quorvale::Cloud
