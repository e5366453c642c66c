/*
 * Counts the whole days since the saved device time and publishes them through TimeEvents. Ini
 * loads that time before Start makes the first check; later checks come from the minute tick or a
 * forced check. The device clock alone settles a count below one day, and a larger count is
 * compared with network time. Between checks, Update moves the published time on from the last
 * successful check.
 */
#include "game/profile/time/ServerTimeTool.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/TimeEvents.h"

namespace Quorvale::TimeTools {

void ServerTimeTool::Ini() {
    Load();
    // 5 minutes become 10 and 0 hours become 1; if 0 hours stayed, CheckForRecheck would start a
    // check at every minute tick.
    if (_timeRecheck.FrameType == TimeFrame::Type::Hours &&
        _timeRecheck.Amount <= TimeFrame::HoursMinimum) {
        _timeRecheck.Amount = TimeFrame::HoursMinimum;
    } else if (_timeRecheck.FrameType == TimeFrame::Type::Minutes &&
               _timeRecheck.Amount <= TimeFrame::MinutesMinimum) {
        _timeRecheck.Amount = TimeFrame::MinutesMinimum;
    }
    _timer.OnMinutesPassed.Add(this, &ServerTimeTool::MinutesPassed);
    _timer.OnHourPassed.Add(this, &ServerTimeTool::HourPassed);
    _timer.OnSecondsPassed.Add(this, &ServerTimeTool::SecondsPassed);
    _timer.SetEnabled(true);
}

void ServerTimeTool::OnEnable() {
    TimeEvents::_forceTimeCheck.Add(this, &ServerTimeTool::CheckDifference);
}

void ServerTimeTool::OnDisable() {
    TimeEvents::_forceTimeCheck.Remove(this, &ServerTimeTool::CheckDifference);
}

void ServerTimeTool::Start() {
    CheckDifference();
}

void ServerTimeTool::OnDestroy() {
    Singleton<ServerTimeTool>::OnDestroy();
    _timer.OnMinutesPassed.Remove(this, &ServerTimeTool::MinutesPassed);
    _timer.OnHourPassed.Remove(this, &ServerTimeTool::HourPassed);
    _timer.OnSecondsPassed.Remove(this, &ServerTimeTool::SecondsPassed);
}

void ServerTimeTool::Update() {
    const float delta = engine::Time::unscaledDeltaTime();
    // The minute handler can run a check that resets _serverTime and timeCounter together, so the
    // sum below must be built after it: 10:00:00 plus 90 s gives 10:01:30.
    _timer.UpdateTimer(delta);
    timeCounter += delta;
    _timeUpdate = _serverTime.AddSeconds(timeCounter);
    TimeEvents::CurrentUTCTime = _timeUpdate;
}

void ServerTimeTool::MinutesPassed(int minutes) {
    TimeEvents::MinutePassed(minutes);
    _minutesSindsLastRecheck += 1;
    CheckForRecheck();
}

void ServerTimeTool::HourPassed(int hour) {
    TimeEvents::HourPassed(hour);
}

void ServerTimeTool::SecondsPassed(int seconds) {
    TimeEvents::SecondPassed(seconds);
}

void ServerTimeTool::CheckForRecheck() {
    // The hours case divides whole numbers: with 2 hours set, 119 / 60 gives 1 and waits, 120 / 60
    // gives 2 and checks.
    if (_timeRecheck.FrameType == TimeFrame::Type::Minutes) {
        if (_minutesSindsLastRecheck >= _timeRecheck.Amount) CheckDifference();
    } else if (_minutesSindsLastRecheck / MinutesInHour >= _timeRecheck.Amount) {
        CheckDifference();
    }
}

void ServerTimeTool::CheckDifference() {
    const engine::DateTime local = GetLocalTime();
    const int a = (local - _localTime).Days();
    // The default date means that no readable date was loaded, so this check only sets the
    // starting point and a is not used.
    if (_localTime == engine::DateTime()) {
        UpdateTime(0, local, true);
        _minutesSindsLastRecheck = 0;
        _localTime = local;
        Save();
        return;
    }
    if (a < OneDay) {
        UpdateTime(0, local, true);
    } else {
        const engine::DateTime server = GetServerTime();
        const int b = (server - _localTime).Days();
        // The second test keeps out a missing network time: the default date lies far before
        // _localTime and would make b negative.
        if (b < OneDay && server != engine::DateTime()) {
            UpdateTime(b, local, true);
        } else if (server == engine::DateTime()) {
            // b is no real day count here, so listeners must read the success flag first.
            UpdateTime(b, local, false);
        } else if (a == b) {
            // With Monday 10:00 saved and both clocks at Tuesday 11:00, a and b are 1 and the next
            // count starts from Tuesday 11:00. Listeners run before _localTime moves.
            UpdateTime(b, local, true);
            _tamperedWithTime = false;
            _localTime = local;
            Save();
        } else {
            _tamperedWithTime = true;
            engine::Log::Warning("ServerTimeTool: the device clock shows " + std::to_string(a) +
                                 " days passed, network time " + std::to_string(b));
        }
    }
    _minutesSindsLastRecheck = 0;
}

void ServerTimeTool::UpdateTime(int days, engine::DateTime timeChecked, bool succesFullChecked) {
    // A failed check leaves the running time alone but is still published.
    if (succesFullChecked) {
        timeCounter = 0;
        _serverTime = timeChecked;
        TimeEvents::CurrentUTCTime = timeChecked;
    }
    TimeEvents::UpdateTime(days, timeChecked, succesFullChecked);
}

engine::DateTime ServerTimeTool::GetServerTime() {
    engine::DateTime answer;
    // After a failed check this is the last network time obtained, or the default date when there
    // is none.
    _timeUtility.GetServerTime([&](const ServerTimeResult& result) {
        answer = result.ServerTime;
        _tamperedWithTime = result.TamperedWithTime;
    });
    return answer;
}

engine::DateTime ServerTimeTool::GetLocalTime() {
    return engine::DateTime::UtcNow();
}

std::string ServerTimeTool::FormatLocalTime(const engine::DateTime& value) {
    return engine::DateTime::SpecifyKind(value, engine::DateTimeKind::Utc).ToString("o");
}

engine::DateTime ServerTimeTool::ParseLocalTime(const std::string& text) {
    engine::DateTime parsed;
    if (text.empty()) return {};
    // Unreadable text gives the default date, so the next check starts afresh as if nothing was
    // saved.
    if (!engine::DateTime::TryParse(text, parsed, engine::DateTimeStyles::RoundtripKind)) {
        engine::Log::Warning("ServerTimeTool: unreadable \"Local_Time\" '" + text + "'");
        return {};
    }
    return engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Utc);
}

void ServerTimeTool::Load() {
    _localTime = ParseLocalTime(SecurePlayerPrefs::GetString(LocalTimeSaveKey, ""));
}

void ServerTimeTool::Save() {
    SecurePlayerPrefs::SetString(LocalTimeSaveKey, FormatLocalTime(_localTime));
}

}  // namespace Quorvale::TimeTools
