#pragma once

#include <functional>
#include <string>

namespace engine {

// The frame driver and the engine's whole-state reset.
class Engine {
public:
    // Runs one frame that lasted `deltaSeconds` of real time (see PlayerLoop.h for the order).
    // Does nothing once the application has quit.
    static void Frame(float deltaSeconds);
    static bool InFrame();

    // Destroys every object (their disable and destruction hooks run), forgets scenes,
    // routines, delayed calls, pending loads, systems and time, then the content records read
    // or added in memory (Resources::ResetCache, once no object points into them), runs the
    // modules' reset hooks and starts over with one empty active scene "Untitled". Registries
    // (scene builders, templates, types, operations, execution orders) are kept.
    static void Reset();
    // A module's own reset, run by Reset (adding the same id again replaces it). Kept across
    // resets.
    static void AddResetHook(std::string id, std::function<void()> hook);
    static void RemoveResetHook(const std::string& id);
};

}  // namespace engine
