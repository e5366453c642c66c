#pragma once

#include <functional>

namespace engine {

// Lets other threads hand work to the main loop. Post is safe from any thread; the frame loop
// calls RunPending once per frame (before Update) on the main thread.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
    // Runs every action posted so far, in order. Actions posted while running wait for the
    // next call. Returns how many ran.
    static int RunPending();
    static void Clear();
};

}  // namespace engine
