#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/profile/time/ServerTimeResult.h"

namespace Quorvale::TimeTools {

// Network time for the day-change detector, with a tamper verdict: the device clock is a full
// day or more away from network time. Every check makes a new network-time checker.
class ServerTimeUtility {
public:
    static constexpr int DefaultDayLimit = 0;
    static constexpr int DefaultHourLimit = 0;

    // A check when one is allowed, else the last result; `callback` runs before the return.
    void GetServerTime(const std::function<void(const ServerTimeResult&)>& callback);
    // True before the first check; after one, only while the device clock is whole hours
    // (beyond whole days) away from network time.
    bool IsAllowedToCheck() const;
    void CheckServerTime(const std::function<void(const ServerTimeResult&)>& callback);
    engine::TimeSpan GetDifference() const { return _cachedServerTime - _utcTime; }

    engine::DateTime CachedServerTime() const { return _cachedServerTime; }
    bool IsTamperedWithTime() const { return _tamperedWithTime; }
    const ServerTimeResult& LastServerTimeResult() const { return _lastServerTimeResult; }

private:
    engine::DateTime _cachedServerTime;  // the last network time obtained
    engine::DateTime _utcTime;           // device UTC time at the last check
    bool _tamperedWithTime = false;
    ServerTimeResult _lastServerTimeResult;
    engine::DateTime _lastTimeChecked;
    int _dayLimit = DefaultDayLimit;
    int _hourLimit = DefaultHourLimit;
};

}  // namespace Quorvale::TimeTools
