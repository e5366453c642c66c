/*
 * Counts vibration requests in one process-wide counter that runs until ResetVibrations zeroes it.
 */
#include "engine/input/Handheld.h"

namespace engine {

namespace {
int gVibrations = 0;
}

void Handheld::Vibrate() {
    ++gVibrations;
}
int Handheld::VibrationCount() {
    return gVibrations;
}
void Handheld::ResetVibrations() {
    gVibrations = 0;
}

}  // namespace engine
