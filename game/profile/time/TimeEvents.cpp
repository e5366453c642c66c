/*
 * Holds the shared state of the day checks and passes ticks and results on to listeners.
 * ServerTimeTool feeds it, and its check is added to _forceTimeCheck while it is enabled.
 */
#include "game/profile/time/TimeEvents.h"

#include "engine/core/StaticState.h"

namespace Quorvale::TimeTools {

engine::Event<int> TimeEvents::OnHourPassed;
engine::Event<int> TimeEvents::OnMinutePassed;
engine::Event<int> TimeEvents::OnSecondPassed;
engine::Event<HourCheckResult> TimeEvents::OnCheckResult;
engine::DateTime TimeEvents::CurrentUTCTime;
engine::Event<> TimeEvents::_forceTimeCheck;
std::optional<HourCheckResult> TimeEvents::_lastHourCheck;
SALTREIGN_RESET_STATIC_IN(Events, TimeEvents::OnHourPassed, TimeEvents::OnHourPassed.Clear());
SALTREIGN_RESET_STATIC_IN(Events, TimeEvents::OnMinutePassed, TimeEvents::OnMinutePassed.Clear());
SALTREIGN_RESET_STATIC_IN(Events, TimeEvents::OnSecondPassed, TimeEvents::OnSecondPassed.Clear());
SALTREIGN_RESET_STATIC_IN(Events, TimeEvents::OnCheckResult, TimeEvents::OnCheckResult.Clear());
SALTREIGN_RESET_STATIC_IN(Events, TimeEvents::_forceTimeCheck, TimeEvents::_forceTimeCheck.Clear());
// Together with the reset of _lastHourCheck below, this restores the state before the first check,
// so no time or result is carried over.
SALTREIGN_RESET_STATIC(TimeEvents::CurrentUTCTime, TimeEvents::CurrentUTCTime = engine::DateTime());
SALTREIGN_RESET_STATIC(TimeEvents::_lastHourCheck, TimeEvents::_lastHourCheck.reset());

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
    // Stored before the event runs, so a listener that calls GetLastTimeCheck gets this result and
    // not the one before.
    _lastHourCheck = HourCheckResult(days, timeChecked, succesFullChecked);
    OnCheckResult.Invoke(*_lastHourCheck);
}

HourCheckResult TimeEvents::GetLastTimeCheck() {
    if (_lastHourCheck) return *_lastHourCheck;
    return HourCheckResult(0, engine::DateTime(), false);
}

void TimeEvents::ForceTimeCheck() {
    // With no handler added nothing is checked, and GetLastTimeCheck goes on giving the earlier
    // result.
    _forceTimeCheck.Invoke();
}

}  // namespace Quorvale::TimeTools
