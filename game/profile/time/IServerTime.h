#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"

namespace Quorvale::Services::Api {

// Asks one time server.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    // Calls `callback` with the time read (the default date-time for none) and a state text
    // ("Succes" when the server could be asked).
    virtual void GetServerTime(
        const std::function<void(engine::DateTime time, const std::string& state)>& callback) = 0;
};

}  // namespace Quorvale::Services::Api
