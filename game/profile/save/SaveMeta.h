#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/serial/RecordValues.h"

namespace Quorvale::Cloud {

// What a saved game says about itself: kept as XML text in the saved game's description and
// shown by the cloud saves page.
struct SaveMeta {
    std::string DeviceID;
    std::string DeviceModelName;
    std::shared_ptr<std::string> Name;  // the saved game's name; filled when listing only
    engine::DateTime LastModifiedTimestamp;
    engine::TimeSpan TotalPlayedTime;
    int SaveVersion = 0;
    SALTREIGN_RECORD("Quorvale.Cloud.SaveMeta", DeviceID, DeviceModelName, Name,
                     LastModifiedTimestamp, TotalPlayedTime, SaveVersion)

    std::string NameOrEmpty() const { return Name ? *Name : std::string(); }
};

}  // namespace Quorvale::Cloud
