#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Quorvale::Tools {

// Timed calls run as routines of a behaviour (they end with it).
class ComponentExtentions {
public:
    ComponentExtentions() = delete;

    // Waits `seconds` of game time once, then calls `callback`.
    static engine::Coroutine WaitForSeconds(engine::Behaviour* self, float seconds,
                                            std::function<void()> callback);
    // Every `seconds` of game time calls `callback`, each round as a fresh routine whose handle
    // is handed to `routineAssigner` (so the caller can always stop the one running now). Runs
    // until that routine is stopped or `self` stops running routines. `routine` is carried
    // along only.
    static engine::Coroutine WaitForSecondsLooping(
        engine::Behaviour* self, float seconds, std::function<void()> callback,
        engine::Coroutine routine, std::function<void(engine::Coroutine)> routineAssigner);
};

}  // namespace Quorvale::Tools
