#pragma once

#include <functional>

// What the battle's buttons need of the endless wave mode, which is built on the battle
// missions: whoever runs an endless run installs these at its start and clears them at its
// end. Left empty, no endless run is in progress.
struct EndlessModeHooks {
    // An endless run is in progress (no when unset).
    std::function<bool()> RunInProgress;
    // Starts the next wave (nothing when unset).
    std::function<void()> NextWave;
    // The run's current wave, 0-based (0 when unset).
    std::function<int()> CurrentWave;

    static EndlessModeHooks& Current() {
        static EndlessModeHooks hooks;
        return hooks;
    }
    static bool InProgress() {
        const auto& running = Current().RunInProgress;
        return running && running();
    }
    // Back to all hooks empty (tests, the end of a run).
    static void Reset() { Current() = EndlessModeHooks(); }
};
