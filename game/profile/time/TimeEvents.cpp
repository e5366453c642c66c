#include "game/profile/time/TimeEvents.h"

namespace Quorvale::TimeTools {

engine::Event<int> TimeEvents::OnHourPassed;
engine::Event<int> TimeEvents::OnMinutePassed;
engine::Event<int> TimeEvents::OnSecondPassed;
engine::Event<HourCheckResult> TimeEvents::OnCheckResult;
engine::DateTime TimeEvents::CurrentUTCTime;
engine::Event<> TimeEvents::_forceTimeCheck;
std::optional<HourCheckResult> TimeEvents::_lastHourCheck;

void TimeEvents::SecondPassed(int seconds) {
    OnSecondPassed.Invoke(seconds);
}
void TimeEvents::MinutePassed(int minutes) {
    OnMinutePassed.Invoke(minutes);
}
void TimeEvents::HourPassed(int hours) {
    OnHourPassed.Invoke(hours);
}

void TimeEvents::UpdateTime(int days, engine::DateTime timeChecked, bool succesFullChecked) {
    _lastHourCheck = HourCheckResult(days, timeChecked, succesFullChecked);
    OnCheckResult.Invoke(*_lastHourCheck);
}

HourCheckResult TimeEvents::GetLastTimeCheck() {
    if (_lastHourCheck) return *_lastHourCheck;
    return HourCheckResult(0, engine::DateTime(), false);
}

void TimeEvents::ForceTimeCheck() {
    _forceTimeCheck.Invoke();
}

void TimeEvents::ResetForTests() {
    OnHourPassed.Clear();
    OnMinutePassed.Clear();
    OnSecondPassed.Clear();
    OnCheckResult.Clear();
    _forceTimeCheck.Clear();
    CurrentUTCTime = engine::DateTime();
    _lastHourCheck.reset();
}

}  // namespace Quorvale::TimeTools
