/*
 * Holds actions from other threads in one mutex-guarded list, which RunPending empties and runs in
 * posting order.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_queueMutex;
std::vector<std::function<void()>> g_pending;
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    // An empty function would throw when called, so it is never queued.
    if (!action) return;
    std::lock_guard lock(g_queueMutex);
    g_pending.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_queueMutex);
        // Swapping under the lock but running after its release lets an action call Post without
        // deadlock.
        batch.swap(g_pending);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread action failed: ") + e.what());
        }
    }
    return static_cast<int>(batch.size());
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_queueMutex);
    g_pending.clear();
}

}  // namespace engine
