#include "game/profile/time/ProtectedTime.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ServerTimeChecker.h"

namespace Quorvale::TimeTools {
namespace {

// Saved or network ticks as a UTC date; values no clock can hold (a damaged save) give the
// device time.
engine::DateTime AsUtc(std::int64_t ticks) {
    static const std::int64_t latest = engine::DateTime(9000, 1, 1).Ticks();
    if (ticks < 0 || ticks > latest) return engine::DateTime::UtcNow();
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

}  // namespace

ProtectedTime::ProtectedTime()
    : _currentTime(engine::DateTime::UtcNow()),
      _serverTimeChecker(Services::Impl::ServerTimeChecker::Create()) {}

engine::DateTime ProtectedTime::GetUTCTime() {
    ProtectedTime* clock = Instance();
    clock->Load();
    return clock->_currentTime;
}

bool ProtectedTime::IsTimeValid() {
    ProtectedTime* clock = Instance();
    clock->Load();
    return clock->_timeProtectorData->HasServerTime;
}

void ProtectedTime::ForceTimeUpdate() {
    Instance()->LoadServerTime(true);
}

void ProtectedTime::Ini() {
    Load();
    StartCoroutine("AddSecond", AddSecond());
    StartCoroutine("UpdateTime", UpdateTime());
}

void ProtectedTime::Load() {
    if (_timeProtectorData) return;
    const std::string xml = SecurePlayerPrefs::GetString(SaveKey, "");
    _timeProtectorData =
        Quorvale::Serialize::SerializeToString::XmlDeserializeFromString<TimeProtectorData>(xml);
    if (!_timeProtectorData) {
        if (!xml.empty())
            engine::Log::Warning("ProtectedTime: unreadable saved time, starting over");
        _timeProtectorData = std::make_shared<TimeProtectorData>();
        _timeProtectorData->Time = engine::DateTime::UtcNow().Ticks();
        SecurePlayerPrefs::SetString(
            SaveKey,
            Quorvale::Serialize::SerializeToString::XmlSerializeToString(*_timeProtectorData));
    }
    if (_timeProtectorData->TimeOffset <= -engine::TimeSpan::TicksPerDay ||
        _timeProtectorData->TimeOffset >= engine::TimeSpan::TicksPerDay) {
        engine::Log::Warning("ProtectedTime: saved time offset out of range, using none");
        _timeProtectorData->TimeOffset = 0;
    }
    _currentTime = AsUtc(_timeProtectorData->Time);
    LoadServerTime(true);
}

void ProtectedTime::LoadServerTime(bool forceUpdate) {
    if (_counter <= 60 && !forceUpdate) return;
    if (!_timeProtectorData) return Load();
    if (_serverTimeChecker) {
        _serverTimeChecker->GetServerTime(
            [this](engine::DateTime time, bool success) { OnServerTime(time, success); });
    }
    _counter = 0;
    Save();
}

void ProtectedTime::OnServerTime(engine::DateTime time, bool success) {
    if (success) {
        const bool hadServerTime = _timeProtectorData->HasServerTime;
        _timeProtectorData->HasServerTime = true;
        _timeProtectorData->Time = time.Ticks();
        if (!hadServerTime) {
            _timeProtectorData->TimeOffset =
                (engine::DateTime::UtcNow().TimeOfDay() - time.TimeOfDay()).Ticks();
        }
        _currentTime = AsUtc(time.Ticks() + _timeProtectorData->TimeOffset);
        UpdateTimeDelaySecs = ServerTimeDelay;
    } else {
        if (!_timeProtectorData->HasServerTime) _currentTime = engine::DateTime::UtcNow();
        UpdateTimeDelaySecs = NoServerTimeDelay;
    }
}

void ProtectedTime::Save() {
    if (!_timeProtectorData) return;
    _timeProtectorData->Time = _currentTime.Ticks();
    SecurePlayerPrefs::SetString(
        SaveKey, Quorvale::Serialize::SerializeToString::XmlSerializeToString(*_timeProtectorData));
}

void ProtectedTime::OnApplicationFocus(bool focused) {
    if (focused) {
        LoadServerTime(false);
    } else {
        Save();
    }
}

void ProtectedTime::OnDestroy() {
    Singleton<ProtectedTime>::OnDestroy();
    Save();
}

engine::Routine ProtectedTime::AddSecond() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        _currentTime = _currentTime.AddSeconds(1);
        _counter += 1;
    }
}

engine::Routine ProtectedTime::UpdateTime() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(UpdateTimeDelaySecs);
        LoadServerTime(false);
    }
}

}  // namespace Quorvale::TimeTools
