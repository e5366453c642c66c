#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The points of the frame where engine modules plug in their work. One frame runs:
//   Input systems; the main-thread queue; EarlyUpdate systems; pending Start hooks;
//   for each fixed step: FixedUpdate hooks, PhysicsStep systems, PhysicsContacts systems,
//     routines waiting for the fixed step;
//   pending Start hooks; Update hooks; Update systems; routines (next frame, seconds, until);
//   delayed calls; scene-load progress; Animation systems; LateUpdate hooks; Tweens systems;
//   Render systems; routines waiting for the end of frame; EndOfFrame systems; deferred
//   destruction.
enum class LoopPhase {
    Input,
    EarlyUpdate,
    PhysicsStep,
    PhysicsContacts,
    Update,
    Animation,
    Tweens,
    Render,
    EndOfFrame,
};

// Registry of the systems in each phase. A system has an id (adding the same id again
// replaces it) and an order within its phase (lower first, then in the order added).
// Engine::Reset removes every system: modules add theirs again when they are set up.
class PlayerLoop {
public:
    using System = std::function<void()>;

    static void AddSystem(LoopPhase phase, std::string id, System system, int order = 0);
    static bool RemoveSystem(std::string_view id);
    static bool HasSystem(std::string_view id);
    static void Clear();

    // Runs the systems of one phase (the frame loop calls this).
    static void Run(LoopPhase phase);
};

}  // namespace engine
