/*
 * Passes the time scale through to the engine clock and notifies one callback.
 */
#include "game/foundation/core/TimeScale.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace Quorvale::Tools {

SALTREIGN_RESET_STATIC_IN(Events, TimeScale::OnTimeScaleChanges,
                          TimeScale::OnTimeScaleChanges = nullptr);

void TimeScale::SetTimeScale(float value) {
    // Set first, so a callback reading the scale gets the new value.
    engine::Time::SetTimeScale(value);
    if (OnTimeScaleChanges) OnTimeScaleChanges();
}

float TimeScale::GetTimeScale() {
    return engine::Time::timeScale();
}

}  // namespace Quorvale::Tools
