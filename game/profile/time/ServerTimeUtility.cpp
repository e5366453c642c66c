/*
 * Keeps the last network time and the device time of that check, and reuses the stored result
 * while no new check is allowed.
 */
#include "game/profile/time/ServerTimeUtility.h"

#include <cstdlib>

#include "game/profile/time/ServerTimeChecker.h"

namespace Quorvale::TimeTools {

void ServerTimeUtility::GetServerTime(
    const std::function<void(const ServerTimeResult&)>& callback) {
    if (IsAllowedToCheck()) {
        CheckServerTime(callback);
    } else if (callback) {
        callback(_lastServerTimeResult);
    }
}

bool ServerTimeUtility::IsAllowedToCheck() const {
    if (_lastTimeChecked == engine::DateTime()) return true;
    return std::abs(GetDifference().Hours()) > _hourLimit;
}

void ServerTimeUtility::CheckServerTime(
    const std::function<void(const ServerTimeResult&)>& callback) {
    bool success = false;
    {
        auto checker = Services::Impl::ServerTimeChecker::Create();
        // The lambda writes to the local success, so a checker from a factory must also answer
        // before its GetServerTime returns.
        checker->GetServerTime([&](engine::DateTime time, bool ok) {
            success = ok;
            if (ok) _cachedServerTime = time;
            _utcTime = engine::DateTime::UtcNow();
            // GetDifference reads _utcTime, which must be set first. A gap of 23 hours gives 0
            // days and passes; 25 hours gives 1 and sets the flag.
            _tamperedWithTime = ok && std::abs(GetDifference().Days()) > _dayLimit;
            _lastTimeChecked = _utcTime;
        });
    }
    _lastServerTimeResult =
        ServerTimeResult(_cachedServerTime, success, _utcTime, _tamperedWithTime);
    if (callback) callback(_lastServerTimeResult);
}

}  // namespace Quorvale::TimeTools
