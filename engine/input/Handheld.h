#pragma once

namespace engine {

// The phone's vibration motor. There is none here: each request is counted so that tests and
// the host can see it.
class Handheld {
public:
    static void Vibrate();
    static int VibrationCount();
    static void ResetVibrations();
};

}  // namespace engine
