#pragma once

#include <functional>

// What the battle's buttons need of the endless wave mode, which is built on the battle
// missions and so out of their reach: the content installs these at start-up
// (content/prefabs/Battle/BattleMenus.cpp). Left empty, no endless run is in progress.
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
    // Back to all hooks empty (tests).
    static void Reset() { Current() = EndlessModeHooks(); }
};
