#pragma once

#include <functional>

#include "engine/core/DateTime.h"

namespace Quorvale::Services::Api {

// Network time from a list of servers.
class IServerTimeChecker {
public:
    virtual ~IServerTimeChecker() = default;
    // Calls `callback` once, on the main loop, with the network time and whether there was
    // one: before returning (the blocking checker) or on a later frame (the background one). A
    // call made while a request runs is ignored.
    virtual void GetServerTime(
        std::function<void(engine::DateTime time, bool success)> callback) = 0;
};

}  // namespace Quorvale::Services::Api
