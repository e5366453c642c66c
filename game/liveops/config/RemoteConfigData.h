#pragma once

#include <string>

#include "engine/serial/Fields.h"

namespace Quorvale::RemoteConfig {

// One cached remote value: the value as the service gives it as text, and whether a
// debugging override set it.
struct RemoteConfigData {
    std::string Key;
    std::string Value;
    bool Cheat = false;
    SALTREIGN_RECORD("Quorvale.RemoteConfig.RemoteConfigData", Key, Value, Cheat)
};

}  // namespace Quorvale::RemoteConfig
