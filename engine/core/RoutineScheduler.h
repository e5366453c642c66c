#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// Runs the routines of every behaviour. Behaviour::StartCoroutine and friends call in here;
// the frame loop resumes waiting routines at their points of the frame.
class RoutineScheduler {
public:
    // Starts `routine` for `owner` (runs it at once up to its first wait).
    static Coroutine Start(Behaviour& owner, std::string name, Routine routine);
    static void Stop(const Coroutine& routine);
    static void StopByName(const Behaviour& owner, std::string_view name);
    static void StopAll(const Behaviour& owner);
    static bool IsRunning(const Coroutine& routine);
    // Routines alive now (tests).
    static int Count();

    // Frame loop points.
    static void ResumeFixedUpdate();
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static void Reset();
};

}  // namespace engine
