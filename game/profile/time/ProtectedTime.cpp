#include "game/profile/time/ProtectedTime.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ServerTimeChecker.h"

namespace Quorvale::TimeTools {
namespace {

// Saved or network ticks as a UTC date; values no clock can hold (a damaged save) give the
// device time.
engine::DateTime AsUtc(std::int64_t ticks) {
    static const std::int64_t latest = engine::DateTime(9000, 1, 1).Ticks();
    SALTREIGN_CONSTANT_STATIC(latest);
    if (ticks < 0 || ticks > latest) return engine::DateTime::UtcNow();
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

constexpr std::int64_t kHalfDay = engine::TimeSpan::TicksPerDay / 2;

// The device clock's offset from network time, whole days taken out: the full difference of the
// two dates brought into (-12 h, +12 h]. A device a few minutes off near midnight is those few
// minutes off, and a device set whole days away at the right time of day is not off at all.
std::int64_t TimeOfDayOffset(const engine::DateTime& device, const engine::DateTime& network) {
    std::int64_t offset = (device.Ticks() - network.Ticks()) % engine::TimeSpan::TicksPerDay;
    if (offset > kHalfDay) offset -= engine::TimeSpan::TicksPerDay;
    if (offset <= -kHalfDay) offset += engine::TimeSpan::TicksPerDay;
    return offset;
}

}  // namespace

ProtectedTime::ProtectedTime()
    : _currentTime(engine::DateTime::UtcNow()),
      _serverTimeChecker(Services::Impl::ServerTimeChecker::CreateOffMainLoop()) {}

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
    if (_timeProtectorData->TimeOffset <= -kHalfDay || _timeProtectorData->TimeOffset > kHalfDay) {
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
            _timeProtectorData->TimeOffset = TimeOfDayOffset(engine::DateTime::UtcNow(), time);
        }
        _currentTime = AsUtc(time.Ticks() + _timeProtectorData->TimeOffset);
        UpdateTimeDelaySecs = ServerTimeDelay;
    } else {
        if (!_timeProtectorData->HasServerTime) _currentTime = engine::DateTime::UtcNow();
        UpdateTimeDelaySecs = NoServerTimeDelay;
    }
    // The answer may come frames after the check saved: the saved state takes it in too.
    Save();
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
    // A check still under way ends here: its answer never reaches this clock.
    _serverTimeChecker.reset();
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
